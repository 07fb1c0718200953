#pragma once
// What the scripted movers share: the subscription of their step to the narrative hub's
// late update (frame step 6), so nothing moves during any pause, and the placing of an
// object between two anchors.
#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

class NarrativeStep {
 public:
  // Subscribes the step to NarrativeSystemUpdater.onAfterUpdate, removing an earlier
  // subscription first; false (nothing subscribed) when there is no hub.
  bool Subscribe(engine::Delegate<void()> step);
  void Unsubscribe();

 private:
  engine::Ref<NarrativeSystemUpdater> hub_;
  engine::Delegate<void()> step_;
};

// 1 / seconds; a move of no length (seconds <= 0) has an infinite speed and ends at once.
[[nodiscard]] inline float MoveSpeed(float secondsToMove) {
  return secondsToMove > 0.0f ? 1.0f / secondsToMove : std::numeric_limits<float>::infinity();
}
// The move's time after one more frame.
[[nodiscard]] float AdvanceMoveTime(float moveTime, float moveSpeed);

struct MovementCurves {
  const engine::AnimationCurve& position;
  const engine::AnimationCurve* y;  // null: y follows `position` too
  const engine::AnimationCurve& rotation;
};

// Places self at parameter t between the world poses of from and to: x and z by the
// position curve, y by the y-curve when there is one, rotation by spherical interpolation
// along the rotation curve; every curve value is clamped to [0, 1].
void PlaceBetween(engine::Node& self, const engine::Node& from, const engine::Node& to, float t,
                  const MovementCurves& curves);

// Snaps self to the node's world position and rotation.
void SnapTo(engine::Node& self, const engine::Node& node);

}  // namespace Roadmoor
