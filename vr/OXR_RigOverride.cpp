/*
 * Ties the override to the time this component is enabled: tracking is prepared before the rig
 * switches over, and OnDisable withdraws only its own camera.
 */
#include "vr/OXR_RigOverride.h"

#include "vr/OXR_Rig.h"
#include "vr/OXR_Utils.h"

namespace Roadmoor::VR {

void OXR_RigOverride::OnEnable() {
  if (setupTracking && camera) OXR_Utils::MakeCameraTrackableAtCurrentPosition(camera->node());
  if (OXR_Rig* rig = OXR_Rig::staticRig.Get()) rig->EnableOverride(camera.Get());
}

void OXR_RigOverride::OnDisable() {
  if (OXR_Rig* rig = OXR_Rig::staticRig.Get()) rig->DisableOverride(camera.Get());
}

}  // namespace Roadmoor::VR
