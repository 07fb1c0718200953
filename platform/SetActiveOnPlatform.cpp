/*
 * Switches its node by build platform and VR flag, and hides it during play.
 */
#include "platform/SetActiveOnPlatform.h"

#include "engine/core/Node.h"
#include "vr/OXR.h"

namespace Roadmoor {

void SetActiveOnPlatform::ProcessAsset() {
  node().SetActive(PlatformExtensions::IsCurrentPlatform(TargetPlatforms) && IsVR == VR::OXR::enabled);
}

void SetActiveOnPlatform::OnExitEditState() {
  // Read before hiding, or the restore would always see false.
  _previousState = node().activeSelf();
  node().SetActive(false);
}

void SetActiveOnPlatform::OnEnterEditState() { node().SetActive(_previousState); }

}  // namespace Roadmoor
