/*
 * Drives a camera's shaker from the graph. Set guards the VR case and always passes the flow on,
 * while Shake does the work and may return early on a bad value or an unknown camera. The two
 * flags choose between a one-shot shake, a sustained one and the release of the shakes the shaker
 * holds. A sustained shake is not remembered by the node but found again through the shaker's
 * list, so another node naming the same camera can release it.
 */
#include "narrative_nodes/ShakeCameraNarrativeNode.h"

#include "engine/core/Node.h"
#include "engine/render/shake/CameraShaker.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "vr/OXR.h"

namespace Roadmoor {

void ShakeCameraNarrativeNode::DeclarePorts() {
  registeredCamera_ = &AddValueIn<std::string>("registeredCamera");
  enable_ = &AddValueIn<bool>("enable/Disable");
  shakeOnce_ = &AddValueIn<bool>("shakeOnce");
  positionOffset_ = &AddValueIn<engine::Vector3>("positionOffset");
  rotationOffset_ = &AddValueIn<engine::Vector3>("rotationOffset");
  magnitude_ = &AddValueIn<float>("magnitude");
  roughness_ = &AddValueIn<float>("roughness");
  fadeInTime_ = &AddValueIn<float>("fadeInTime");
  fadeOutTime_ = &AddValueIn<float>("fadeOutTime");
  out_ = &AddFlowOut("Out");
  AddFlowIn("Set", this, &ShakeCameraNarrativeNode::Set);
}

void ShakeCameraNarrativeNode::Set(engine::graph::FlowSignal flow) {
  // Shake returns nothing, so none of its early exits can hold up "Out".
  if (!VR::OXR::enabled) Shake();
  out_->Fire(flow);
}

void ShakeCameraNarrativeNode::Shake() {
  const float magnitude = magnitude_->Value(), roughness = roughness_->Value();
  const float fadeIn = fadeInTime_->Value(), fadeOut = fadeOutTime_->Value();
  // All four numbers are checked whichever mode is chosen, so a bad "magnitude" also blocks a
  // release that uses only "fadeOutTime". The test stops at the first bad one, so one run logs at
  // most one error.
  if (!CheckFiniteValue(*this, "magnitude", magnitude) || !CheckFiniteValue(*this, "roughness", roughness) ||
      !CheckFiniteValue(*this, "fadeInTime", fadeIn) || !CheckFiniteValue(*this, "fadeOutTime", fadeOut))
    return;
  const std::string name = registeredCamera_->Value();
  const engine::Ref<RegisteredCamera> camera = GameManager::FindAsset<RegisteredCamera>(name);
  if (!camera) {
    Tarnwick::Dbg::LogError("No Camera found with name '" + name + "'");
    return;
  }
  // The shaker on the camera's node is the one the facility knows under the camera's name.
  auto* shaker = camera->node().GetComponent<engine::CameraShaker>();
  // The added shaker stays on the node, where a later run finds it along with its shakes.
  if (!shaker) shaker = &camera->node().AddComponent<engine::CameraShaker>();
  if (shakeOnce_->Value() || enable_->Value()) {
    // "shakeOnce" wins when both flags are set. The sustained call takes no fade-out time, because
    // that is read only when the shake is released.
    engine::CameraShakeInstance& shake = shakeOnce_->Value()
                                             ? shaker->ShakeOnce(magnitude, roughness, fadeIn, fadeOut)
                                             : shaker->StartShake(magnitude, roughness, fadeIn);
    // The offsets are not part of the start calls, so they are written to the shake that was just
    // started, through the reference returned.
    shake.PositionInfluence = positionOffset_->Value();
    shake.RotationInfluence = rotationOffset_->Value();
    // Keeps a sustained shake in the shaker's list even while inactive, so that a later release
    // can reach it.
    if (!shakeOnce_->Value()) shake.DeleteOnInactive = false;
    return;
  }
  for (const auto& shake : shaker->ShakeInstances()) {
    // Takes back the false that sustained shakes were given when started.
    shake->DeleteOnInactive = true;
    shake->StartFadeOut(fadeOut);
  }
  shaker->ShakeInstances().clear();
}

}  // namespace Roadmoor
