/*
 * Enabling appends this target to the rig's list and disabling erases it again, both through the
 * static rig reference, which may be empty.
 */
#include "vr/OXR_CanvasTarget.h"

#include <vector>

#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

bool OXR_CanvasTarget::isCurrentTarget() const {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  // An unset targetCamera gives false even when the rig has no current camera.
  return rig && targetCamera && targetCamera.Get() == rig->currentCamera();
}

void OXR_CanvasTarget::OnEnable() {
  if (OXR_Rig* rig = OXR_Rig::staticRig.Get()) rig->canvasTargets.emplace_back(this);
}

void OXR_CanvasTarget::OnDisable() {
  if (OXR_Rig* rig = OXR_Rig::staticRig.Get())
    std::erase_if(rig->canvasTargets, [this](const engine::Ref<OXR_CanvasTarget>& t) { return t.Get() == this; });
}

}  // namespace Roadmoor::VR
