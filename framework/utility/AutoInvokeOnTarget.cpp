/*
 * Raises one of two events by the VR flag, then onAndroid regardless.
 */
#include "framework/utility/AutoInvokeOnTarget.h"

#include "vr/OXR.h"

namespace Tarnwick {

void AutoInvokeOnTarget::Awake() {
  if (Roadmoor::VR::OXR::enabled) {
    onVR.Invoke();
  } else {
    onNotVR.Invoke();
  }
  onAndroid.Invoke();
}

}  // namespace Tarnwick
