/*
 * Moves a node onto a target in a routine that OnEnable starts. OnEnable records the start pose
 * that Glide interpolates from, so both must be set before the routine runs.
 */
#include "presentation/motion/SlerpToPoint.h"

#include "engine/core/Time.h"

namespace Roadmoor {

namespace {

// Closer than this counts as on the point.
constexpr float ON_POINT = 1e-5f;

}  // namespace

void SlerpToPoint::OnEnable() {
  const engine::Node* target = targetPoint.Get();
  if (!startOnEnable || !target) return;
  myTrans = &node();
  startPosition = target->position() + startOffset.x * target->right() + startOffset.y * target->up() +
                  startOffset.z * target->forward();
  startRotation = node().rotation();
  node().SetPosition(startPosition);
  // A glide cut short by disabling only this component gives way to the new one.
  StopRoutine(glide_);
  glide_ = StartRoutine(Glide());
}

engine::Routine SlerpToPoint::Glide() {
  SetActivateOnEnd(false);
  float timer = 0.0f;
  float progress = 0.0f;
  engine::Node& self = node();
  while (targetPoint && glm::distance(self.position(), targetPoint->position()) >= ON_POINT && progress < 1.0f) {
    co_await engine::WaitEndOfFrame();
    // Fetched again because the target may have gone during the wait.
    const engine::Node* target = targetPoint.Get();
    if (!target) break;
    // The timer grows after its use, so the first pass has progress 0. With a transitionTime of 2,
    // a timer of 0.5 gives 0.25, smoothed to 0.156.
    progress = transitionTime > 0.0f ? engine::SmoothStep(0.0f, 1.0f, engine::Clamp01(timer / transitionTime)) : 1.0f;
    // Direction and length are taken from the world origin, so the path is generally an arc.
    self.SetPosition(engine::Slerp(startPosition, target->position(), progress));
    if (rotationFollowMode == RotationFollowMode::hardFollow)
      self.SetRotation(target->rotation());
    else if (rotationFollowMode == RotationFollowMode::slerp)
      self.SetRotation(glm::slerp(startRotation, target->rotation(), progress));
    timer += engine::Time::deltaTime();
  }
  // Also reached when the target is lost.
  SetActivateOnEnd(true);
}

void SlerpToPoint::SetActivateOnEnd(bool enabled) {
  for (const auto& component : activateOnEnd)
    if (engine::Component* c = component.Get()) c->SetEnabled(enabled);
}

}  // namespace Roadmoor
