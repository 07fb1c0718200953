#pragma once
// SlerpToPoint: glides its node onto `targetPoint` each time it is enabled with
// startOnEnable set. It starts at the target's position + startOffset (in the target's
// right, up and forward axes), disables every component of activateOnEnd, and once per
// frame, after the frame has rendered, sets
//   progress = smoothstep(0, 1, clamp01(timer / transitionTime))
//   position = spherical interpolation (direction and length) from startPosition to the
//              target's current position at progress
//   rotation = the target's (hardFollow), or the interpolation from startRotation to it
//              at progress (slerp), or its own (noFollow)
// until the node is on the target or progress reaches 1, so a moving target is met where
// it ends; then activateOnEnd is enabled again. A transitionTime of 0 or less ends on the
// target at the first step; a target lost on the way ends the glide where it is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Roadmoor {

class SlerpToPoint : public engine::Component {
 public:
  enum class RotationFollowMode { noFollow = 0, slerp = 1, hardFollow = 2 };

  engine::Ref<engine::Node> targetPoint;
  engine::Vector3 startOffset{0.0f};
  float transitionTime = 0.0f;
  RotationFollowMode rotationFollowMode = RotationFollowMode::noFollow;
  bool startOnEnable = false;
  std::vector<engine::Ref<engine::Component>> activateOnEnd;

  // Run time.
  engine::Vector3 startPosition{0.0f};
  engine::Quaternion startRotation = engine::QuaternionIdentity();
  engine::Ref<engine::Node> myTrans;

 protected:
  void OnEnable() override;

 private:
  engine::Routine Glide();
  void SetActivateOnEnd(bool enabled);

  engine::RoutineHandle glide_;
};

}  // namespace Roadmoor
