/*
 * Re-places a UI node each frame by one of two routes. OnAwake records the node's offset; Update
 * either applies it to the rig root or calls RefreshPosition, which asks FindCurrentTarget for the
 * anchor to follow. Without a rig the node stays where it is.
 */
#include "vr/OXR_RelativePositionSynchronizer.h"

#include "engine/core/Node.h"
#include "vr/OXR_CanvasTarget.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

void OXR_RelativePositionSynchronizer::OnAwake() {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  const engine::Node* origRoot = rig ? rig->origRigRoot.Get() : nullptr;
  // Without an origRigRoot the world position serves as the offset, as if the root stood unturned
  // and unscaled at the origin.
  offsetPosition = origRoot ? origRoot->InverseTransformPoint(node().position()) : node().position();
  offsetDirection = node().forward();
  offsetRotation = node().rotation();
}

void OXR_RelativePositionSynchronizer::Update() {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  if (!rig) return;
  if (cameraLessTransform && rig->moveRigToOverrideCams) {
    if (const engine::Node* root = rig->RigRoot()) {
      node().SetPosition(root->TransformPoint(offsetPosition));
      node().SetRotation(engine::LookRotation(root->TransformDirection(offsetDirection)));
    }
    // Returns even when the rig has no root, so this mode does not fall back to the canvas
    // targets.
    return;
  }
  RefreshPosition();
}

OXR_CanvasTarget* OXR_RelativePositionSynchronizer::FindCurrentTarget() const {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  if (!rig) return nullptr;
  // When several targets are current, list order decides.
  for (const auto& target : rig->canvasTargets)
    if (target && target->isCurrentTarget()) return target.Get();
  return nullptr;
}

void OXR_RelativePositionSynchronizer::RefreshPosition() {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  if (!rig) return;
  if (const OXR_CanvasTarget* target = FindCurrentTarget()) {
    const engine::Node& anchor = target->node();
    node().SetPosition(rig->TransformPosition(anchor.position(), false));
    node().SetRotation(rig->TransformRotation(anchor.rotation()));
  } else if (const OXR_CanvasTarget* fallback = rig->defaultTarget.Get()) {
    // The default target's pose is used as it stands, without the carry-over applied to a scene
    // camera's target.
    node().SetPosition(fallback->node().position());
    node().SetRotation(fallback->node().rotation());
  }
}

}  // namespace Roadmoor::VR
