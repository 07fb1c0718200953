/*
 * Moves, scales, turns and fades a scene node over time, each part along its own curve. Enter
 * takes a snapshot of the start values and curves, then lets the base class begin the updates;
 * OnUpdate computes each frame from that snapshot plus the elapsed time, not from the previous
 * frame, so errors do not add up. The four tween flags decide which ports exist and which parts
 * run, and must not change between DeclarePorts and the end of the tween. Leave fires "Finish" and
 * closes the wait.
 */
#include "narrative_nodes/TweenNarrativeNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "interaction/RegisteredTweenable.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

namespace {

// Serves the tweened node and both targets alike; a name that is not registered logs an error and
// gives an empty reference, which callers test before use.
engine::Ref<engine::Node> FindTweenable(const std::string& name) {
  if (const auto tweenable = SceneObjectRegistry::FindAsset<RegisteredTweenable>(name))
    return &tweenable->node();
  engine::Log::Error(fmt::format(
      "A Tweenable {0} was not registered. Has the SceneNode {0} a 'Tweenable' component attached?", name));
  return {};
}

// Normalised linear interpolation along the shorter way.
engine::Quaternion Nlerp(const engine::Quaternion& from, engine::Quaternion to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the blend
  // would take the long way round, so one end is negated.
  if (glm::dot(from, to) < 0.0f) to = -to;
  // The weighted sum is shorter than unit length between the ends, so it is normalised to be a
  // rotation again.
  return engine::NormalizedRotation(from * (1.0f - t) + to * t);
}

}  // namespace

void TweenNarrativeNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  sceneNode_ = &AddValueIn<std::string>("SceneNode");
  duration_ = &AddValueIn<float>("Duration");
  // A part that is switched off gets no ports, so Enter reads each of these inputs only under the
  // same flag.
  if (tweenPosition) {
    targetPosKey_ = &AddValueIn<std::string>("Key: Target Pos");
    positionCurveIn_ = &AddValueIn<engine::AnimationCurve>("Position Curve");
  }
  if (tweenScale) {
    scaleFactor_ = &AddValueIn<float>("Scale factor");
    scaleCurveIn_ = &AddValueIn<engine::AnimationCurve>("Scale Curve");
  }
  if (tweenRotation) {
    targetRotKey_ = &AddValueIn<std::string>("Key: Target Rot");
    rotationCurveIn_ = &AddValueIn<engine::AnimationCurve>("Rotation Curve");
  }
  if (tweenAlpha) {
    targetAlpha_ = &AddValueIn<float>("Target Alpha");
    alphaCurveIn_ = &AddValueIn<engine::AnimationCurve>("Alpha Curve");
  }
  start_ = &AddFlowOut("Start");
  update_ = &AddFlowOut("Update");
  finish_ = &AddFlowOut("Finish");
}

void TweenNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  // Fires before anything is read, so a move made by the flow downstream of "Start" is part of the
  // start values.
  start_->Fire(signal);
  timer = 0.0f;
  timer01 = 0.0f;
  progress_ = {};
  duration = duration_->Value();
  // The raised value serves only the end test in OnUpdate. With a duration of 0 and no minimum,
  // that test would hold on the first update and the tween would end before the target values were
  // applied.
  tweenDuration = std::max(duration, MIN_DURATION);

  tweened_ = FindTweenable(sceneNode_->Value());
  // The renderer is optional: without it or its material the fade is skipped and the other parts
  // still run.
  auto* renderer = tweened_ ? tweened_->GetComponent<engine::Renderer>() : nullptr;
  renderer_ = renderer;
  material_ = renderer ? renderer->material() : nullptr;
  positionTarget_ = tweenPosition ? FindTweenable(targetPosKey_->Value()) : engine::Ref<engine::Node>();
  rotationTarget_ = tweenRotation ? FindTweenable(targetRotKey_->Value()) : engine::Ref<engine::Node>();
  if (tweenPosition) positionCurve_ = positionCurveIn_->Value();
  if (tweenScale) {
    scaleCurve_ = scaleCurveIn_->Value();
    scaleFactor = scaleFactor_->Value();
  }
  if (tweenRotation) rotationCurve_ = rotationCurveIn_->Value();
  if (tweenAlpha) alphaCurve_ = alphaCurveIn_->Value();

  if (tweened_) {
    startPosition_ = tweened_->position();
    startScale_ = tweened_->localScale();
    startRotation_ = tweened_->rotation();
    // White merely fills the field when there is no material; OnUpdate then never uses it.
    startColor_ = material_ ? material_->color : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Only alpha differs from the start colour, so the blend leaves red, green and blue unchanged.
    targetColor_ = startColor_;
    if (tweenAlpha) targetColor_.a = targetAlpha_->Value();
  }
  // Comes last because OnUpdate relies on everything stored above.
  UpdateNarrativeNode::Enter(signal);
}

void TweenNarrativeNode::OnUpdate() {
  update_->Fire(flow);
  // Tested after "Update" has fired, as that flow may remove the node. With a duration of 1 s and
  // frames of 0.4 s, the third update reaches 1.2 and applies the end values; the fourth fires
  // "Update" once more and then finishes. A node that was not found finishes on the first update.
  if (timer >= tweenDuration || !tweened_) {
    Leave();
    return;
  }
  timer += engine::Time::deltaTime();
  // Uses the duration as given, so zero or less jumps straight to the end of the curve.
  timer01 = duration > 0.0f ? engine::Clamp01(timer / duration) : 1.0f;
  if (tweenPosition && positionTarget_) {
    // The curve's result is clamped, so one that overshoots to 1.2 counts as 1, and one that ends
    // at 0.8 stops short of the target.
    progress_.position = engine::Clamp01(positionCurve_.Evaluate(timer01));
    // The target's position is read anew each frame, so a moving target is followed.
    tweened_->SetPosition(startPosition_ +
                          (positionTarget_->position() - startPosition_) * progress_.position);
  }
  if (tweenRotation && rotationTarget_) {
    progress_.rotation = engine::Clamp01(rotationCurve_.Evaluate(timer01));
    tweened_->SetRotation(Nlerp(startRotation_, rotationTarget_->rotation(), progress_.rotation));
  }
  if (tweenScale) {
    progress_.scale = engine::Clamp01(scaleCurve_.Evaluate(timer01));
    // Scales relative to the start: from 2 with a factor of 3, half progress gives 2 + (6 - 2) *
    // 0.5 = 4.
    tweened_->SetLocalScale(startScale_ + (startScale_ * scaleFactor - startScale_) * progress_.scale);
  }
  if (tweenAlpha && material_ && renderer_) {
    progress_.alpha = engine::Clamp01(alphaCurve_.Evaluate(timer01));
    // From alpha 1 to 0.2, half progress gives 0.6.
    material_->color = startColor_ + (targetColor_ - startColor_) * progress_.alpha;
  }
}

void TweenNarrativeNode::Leave() {
  // "Finish" runs everything downstream before the base class leaves.
  finish_->Fire(flow);
  UpdateNarrativeNode::Leave();
}

}  // namespace Roadmoor
