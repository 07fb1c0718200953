/*
 * Carries its object between two nodes by advancing moveTime towards 1 and blending the pose at
 * each step. MoveFromTo stores the inputs, StartMovement subscribes Step, and Step leads to
 * Finish, which stops the stepping unless the settings ask to keep following. Both anchors are
 * read again at each step, so the path follows them if they move.
 */
#include "interaction/movement/ObjectMovementHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Roadmoor {

void ObjectMovementHandler::OnDestroy() {
  isMoving = false;
  step_.Unsubscribe();
}

void ObjectMovementHandler::MoveFromTo(engine::Node* f, engine::Node* t, const ObjectMovementSettings& s,
                                       Callback onMoveEndedCallback) {
  // Must come before the assignments below: Finish needs the old target, settings and callback.
  if (isMoving) Finish();
  from = f;
  to = t;
  settings = s;
  moveSpeed = MoveSpeed(s.secondsToMove);
  _onMoveEndedCallback = std::move(onMoveEndedCallback);
  StartMovement();
}

void ObjectMovementHandler::StartMovement() {
  moveTime = 0.0f;
  // isMoving is still true here when the previous move had keepUpdatingAfterMove, since Finish
  // then skips Stop; its subscription is reused rather than added twice.
  if (!isMoving) {
    isMoving = true;
    step_.Subscribe(engine::Delegate<void()>(this, &ObjectMovementHandler::Step));
  }
  Step();
}

void ObjectMovementHandler::SetTo(const engine::Node* t) {
  if (t) SnapTo(node(), *t);
}

void ObjectMovementHandler::Step() {
  const engine::Node* a = from.Get();
  const engine::Node* b = to.Get();
  if (!a || !b) {
    engine::Log::Error("[ObjectMovementHandler] " + node().name() + ": " + (a ? "to" : "from") +
                           " is not set or gone; the move ends.",
                       this);
    Stop();
    return;
  }
  moveTime = AdvanceMoveTime(moveTime, moveSpeed);
  PlaceBetween(
      node(), *a, *b, moveTime,
      {settings.positionCurve, settings.useYCurve ? &settings.yCurve : nullptr, settings.rotationCurve});
  if (settings.useScaling) ScaleBetween(*a, *b);
  if (moveTime >= 1.0f) Finish();
}

// The world scale is interpolated; the node's local scale is that divided by its parent's
// world scale, axis by axis, so a turned or scaled parent neither mirrors nor resizes it.
void ObjectMovementHandler::ScaleBetween(const engine::Node& a, const engine::Node& b) {
  // The clamp keeps a curve that overshoots 0 to 1 from extrapolating the scale.
  const float t = std::clamp(settings.scalingCurve.Evaluate(moveTime), 0.0f, 1.0f);
  const engine::Vector3 world = glm::mix(a.lossyScale(), b.lossyScale(), t);
  engine::Vector3 local = world;
  if (const engine::Node* parent = node().parent()) {
    const engine::Vector3 parentScale = parent->lossyScale();
    // An axis where the parent's scale is 0 keeps its present local scale, which avoids dividing
    // by zero. Elsewhere a world scale of 2 under a parent scale of 4 gives 0.5.
    local = node().localScale();
    for (int i = 0; i < 3; ++i)
      if (parentScale[i] != 0.0f) local[i] = world[i] / parentScale[i];
  }
  node().SetLocalScale(local);
}

void ObjectMovementHandler::Finish() {
  if (!settings.keepUpdatingAfterMove) Stop();
  // The callback is taken out before it runs, so it runs once even if stepping goes on, and a move
  // started from inside it can store its own.
  if (Callback callback = std::exchange(_onMoveEndedCallback, {})) callback();
}

void ObjectMovementHandler::Stop() {
  SetTo(to.Get());
  isMoving = false;
  step_.Unsubscribe();
}

}  // namespace Roadmoor
