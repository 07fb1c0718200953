#include "vr/OXR_CanvasTarget.h"

#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

bool OXR_CanvasTarget::isCurrentTarget() const {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  return rig && targetCamera && targetCamera.Get() == rig->currentCamera();
}

}  // namespace Roadmoor::VR
