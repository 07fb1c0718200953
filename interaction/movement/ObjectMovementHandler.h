#pragma once
// ObjectMovementHandler: performs one configured move of its own object from one transform
// to another, optionally interpolating the world scale. A new move first finishes the
// running one (snapping to its target, running its callback), then takes its first step at
// once; later steps run in the narrative hub's late update (frame step 6), so a move stands
// still in any pause. Without a hub only that first step is taken.
//   OnDestroy  stops stepping
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "interaction/movement/MovementStep.h"
#include "interaction/movement/ObjectMovementSettings.h"

namespace Roadmoor {

class ObjectMovementHandler : public engine::Component {
 public:
  using Callback = engine::Delegate<void()>;

  // Run time.
  engine::Ref<engine::Node> from;
  engine::Ref<engine::Node> to;
  bool isMoving = false;
  float moveTime = 0.0f;
  float moveSpeed = 1.0f;
  ObjectMovementSettings settings;

  void MoveFromTo(engine::Node* f, engine::Node* t, const ObjectMovementSettings& s,
                  Callback onMoveEndedCallback);
  // Restarts the configured move from its beginning.
  void StartMovement();
  // Position and rotation to t's at once.
  void SetTo(const engine::Node* t);

 protected:
  void OnDestroy() override;

 private:
  void Step();
  void Finish();
  void Stop();
  void ScaleBetween(const engine::Node& a, const engine::Node& b);

  Callback _onMoveEndedCallback;
  NarrativeStep step_;
};

}  // namespace Roadmoor
