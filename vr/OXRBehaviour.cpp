/*
 * Tests the flag once, in Awake; later changes to it have no effect here.
 */
#include "vr/OXRBehaviour.h"

#include "vr/OXR.h"

namespace Roadmoor::VR {

void OXRBehaviour::Awake() {
  if (OXR::enabled) {
    OnAwake();
    return;
  }
  SetEnabled(false);
  OnVRDisabled();
}

}  // namespace Roadmoor::VR
