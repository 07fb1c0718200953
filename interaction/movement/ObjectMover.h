#pragma once
// ObjectMover: moves its own object between anchor transforms along curves, remembering the
// previous target, and returns to its resting transform with the curves read backwards.
// A move steps in the narrative hub's late update (frame step 6), so it stands still in any
// pause; it ends after secondsToMove by snapping to its target and running its callback
// once, or, when told to keep moving, keeps following its target every frame.
//   Awake      moveSpeed := 1 / secondsToMove; currentTarget := restingTransform
//   OnDestroy  stops stepping
// Moving without a narrative hub logs an error and nothing moves.
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "interaction/movement/MovementStep.h"

namespace Roadmoor {

class ObjectMover : public engine::Component {
 public:
  using Callback = engine::Delegate<void()>;

  // Set in the editor.
  float secondsToMove = 1.0f;
  engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve yCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool useYCurve = false;
  engine::Ref<engine::Node> restingTransform;

  // Run time.
  std::optional<engine::AnimationCurve> overrideSpawnYCurve;  // y-curve of forward moves
  float moveSpeed = 1.0f;
  bool isMoving = false;
  bool isBackMovement = false;
  engine::Ref<engine::Node> prevTarget;
  engine::Ref<engine::Node> currentTarget;
  Callback onMoveEnded;
  float moveTime = 0.0f;

  // From the current target to t.
  void MoveTo(engine::Node* t, Callback onMoveEndedCallback);
  void MoveTo(engine::Node* t, bool keepMovingAfterEnded, Callback onMoveEndedCallback);
  // Snaps to from, then moves to to.
  void MoveFromTo(engine::Node* from, engine::Node* to, bool keepMovingAfterEnded,
                  Callback onMoveEndedCallback);
  // From the current target back to restingTransform, every curve read from 1 to 0.
  void MoveBack(Callback onMoveEndedCallback);
  void SetTarget(engine::Node* t);
  // Position and rotation to t's at once.
  void SetTo(const engine::Node* t);
  void OverrideSpawnYCurve(engine::AnimationCurve curve) { overrideSpawnYCurve = std::move(curve); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartMoving();
  void StopMoving();
  void Step();

  bool _keepMovingAfterEnded = false;
  NarrativeStep step_;
};

}  // namespace Roadmoor
