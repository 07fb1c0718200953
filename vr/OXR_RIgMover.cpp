/*
 * Picks the rig root's pose by following a chain from the static rig to its override camera and
 * that camera's parent; a missing link falls through to the reset at the end, so an earlier pose
 * is not kept.
 */
#include "vr/OXR_RIgMover.h"

#include "engine/core/Node.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_RigOverride.h"

namespace Roadmoor::VR {

void OXR_RIgMover::Update() {
  engine::Node* root = rigRoot.Get();
  if (!root) return;
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  const engine::Camera* camera = rig ? rig->currentOverride() : nullptr;
  const engine::Node* carrier = camera ? camera->node().parent() : nullptr;
  // carrier is non-null only when camera is, so its test must stay ahead of the camera call.
  if (moveRigToOverrideCams && carrier && camera->GetComponent<OXR_RigPositionOverride>()) {
    root->SetPosition(carrier->position());
    root->SetRotation(carrier->rotation());
    return;
  }
  root->SetPosition(engine::Vector3(0.0f));
  root->SetRotation(engine::QuaternionIdentity());
}

}  // namespace Roadmoor::VR
