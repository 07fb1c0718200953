/*
 * Gives scripted movers their per-frame call, their clock and their pose. The subscription
 * remembers its hub and step, while the other functions keep no state: the mover holds the move
 * time, advances it and passes it on for placing.
 */
#include "interaction/movement/MovementStep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Roadmoor {
namespace {

float Clamped(const engine::AnimationCurve& curve, float t) {
  return std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
}

}  // namespace

bool NarrativeStep::Subscribe(engine::Delegate<void()> step) {
  // Has to precede the new assignment to step_, since removal looks for the delegate stored there.
  Unsubscribe();
  if (!NarrativeSystemUpdater::IsInstantiated()) return false;
  hub_ = NarrativeSystemUpdater::Instance();
  step_ = std::move(step);
  hub_->onAfterUpdate.Add(step_);
  return true;
}

void NarrativeStep::Unsubscribe() {
  if (NarrativeSystemUpdater* hub = hub_.Get()) hub->onAfterUpdate.Remove(step_);
  hub_ = nullptr;
}

float AdvanceMoveTime(float moveTime, float moveSpeed) {
  // Handled apart because a frame time of zero multiplied by infinity is not a number, and such a
  // move would never reach its end.
  if (std::isinf(moveSpeed)) return 1.0f;
  // The result is not capped: 0.995 at speed 0.5 in a 0.02 s frame gives 1.005, so the end has to
  // be tested as 1 or more.
  return moveTime + engine::Time::deltaTime() * moveSpeed;
}

void PlaceBetween(engine::Node& self, const engine::Node& from, const engine::Node& to, float t,
                  const MovementCurves& curves) {
  const engine::Vector3 a = from.position();
  const engine::Vector3 b = to.position();
  const float along = Clamped(curves.position, t);
  // With along at 0.5 and up at 0.8, a rise from 0 to 10 stands at 8 while x and z are halfway,
  // which bends the path into an arc.
  const float up = curves.y ? Clamped(*curves.y, t) : along;
  self.SetPosition({glm::mix(a.x, b.x, along), glm::mix(a.y, b.y, up), glm::mix(a.z, b.z, along)});
  self.SetRotation(glm::slerp(from.rotation(), to.rotation(), Clamped(curves.rotation, t)));
}

void SnapTo(engine::Node& self, const engine::Node& node) {
  self.SetPosition(node.position());
  self.SetRotation(node.rotation());
}

}  // namespace Roadmoor
