/*
 * Moves its object along curves between prevTarget and currentTarget, both read again at each
 * step. Every kind of move goes through the two-argument MoveTo, which shifts the current target
 * into prevTarget, resets moveTime and has StartMoving subscribe Step. Moves therefore chain from
 * the last target, not from where the object happens to be.
 */
#include "interaction/movement/ObjectMover.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Roadmoor {

void ObjectMover::Awake() {
  // Computed once here, so a later change of secondsToMove does not alter the speed.
  moveSpeed = MoveSpeed(secondsToMove);
  currentTarget = restingTransform;
}

void ObjectMover::OnDestroy() { step_.Unsubscribe(); }

void ObjectMover::MoveTo(engine::Node* t, Callback onMoveEndedCallback) {
  prevTarget = currentTarget;
  currentTarget = t;
  moveTime = 0.0f;
  onMoveEnded = std::move(onMoveEndedCallback);
  StartMoving();
}

void ObjectMover::MoveTo(engine::Node* t, bool keepMovingAfterEnded, Callback onMoveEndedCallback) {
  _keepMovingAfterEnded = keepMovingAfterEnded;
  MoveTo(t, std::move(onMoveEndedCallback));
}

void ObjectMover::MoveFromTo(engine::Node* from, engine::Node* to, bool keepMovingAfterEnded,
                             Callback onMoveEndedCallback) {
  prevTarget = currentTarget;
  // MoveTo below shifts this into prevTarget, which makes from the start of the path.
  currentTarget = from;
  SetTo(from);
  _keepMovingAfterEnded = keepMovingAfterEnded;
  MoveTo(to, std::move(onMoveEndedCallback));
}

void ObjectMover::MoveBack(Callback onMoveEndedCallback) {
  // Has Step swap the anchors and reverse the time: at moveTime 0.25 the curves are read at 0.75
  // on the path from the resting transform to the target being left.
  isBackMovement = true;
  MoveTo(restingTransform.Get(), std::move(onMoveEndedCallback));
  _keepMovingAfterEnded = false;
}

// Leaves moveTime alone, so a running move keeps its progress and goes on between the new pair.
void ObjectMover::SetTarget(engine::Node* t) {
  prevTarget = currentTarget;
  currentTarget = t;
}

void ObjectMover::SetTo(const engine::Node* t) {
  if (t) SnapTo(node(), *t);
}

void ObjectMover::StartMoving() {
  // A move begun during another keeps the existing subscription; MoveTo has already reset the time
  // and targets.
  if (isMoving) return;
  isMoving = true;
  if (!step_.Subscribe(engine::Delegate<void()>(this, &ObjectMover::Step)))
    engine::Log::Error("[ObjectMover] " + node().name() + ": there is no narrative hub to move on.", this);
}

void ObjectMover::StopMoving() {
  SetTo(currentTarget.Get());
  isMoving = false;
  step_.Unsubscribe();
}

void ObjectMover::Step() {
  const engine::Node* previous = prevTarget ? prevTarget.Get() : restingTransform.Get();
  const engine::Node* current = currentTarget.Get();
  if (!previous || !current) {
    engine::Log::Error("[ObjectMover] " + node().name() + ": an anchor of its move is gone; the move ends.",
                       this);
    isMoving = false;
    step_.Unsubscribe();
    return;
  }
  moveTime = AdvanceMoveTime(moveTime, moveSpeed);
  float t = moveTime;
  const engine::Node* from = previous;
  const engine::Node* to = current;
  if (isBackMovement) {
    t = std::clamp(1.0f - moveTime, 0.0f, 1.0f);
    std::swap(from, to);
  }
  const engine::AnimationCurve* y = nullptr;
  // The override counts only for forward moves with useYCurve set; otherwise y is yCurve, or null
  // when useYCurve is off.
  if (useYCurve) y = !isBackMovement && overrideSpawnYCurve ? &*overrideSpawnYCurve : &yCurve;
  PlaceBetween(node(), *from, *to, t, {positionCurve, y, rotationCurve});

  if (moveTime < 1.0f) return;
  isBackMovement = false;
  // Stopping comes before the callback, so a MoveTo made from inside it finds isMoving false and
  // subscribes afresh.
  if (!_keepMovingAfterEnded) StopMoving();
  if (Callback callback = std::exchange(onMoveEnded, {})) callback();
}

}  // namespace Roadmoor
