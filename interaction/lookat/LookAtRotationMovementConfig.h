#pragma once
// LookAtRotationMovementConfig: how the inspected model follows a flat-screen drag. The
// smoothness is the share of the remaining way covered each frame; the sensitivity is the
// turn in degrees per frame for a full input.
#include "engine/core/Math.h"

namespace Roadmoor {

struct LookAtRotationMovementConfig {
  float smoothnessX = 0.2f;
  float smoothnessY = 0.2f;
  float sensitivityX = 7.0f;
  float sensitivityY = 7.0f;

  [[nodiscard]] engine::Vector2 smoothness() const { return {smoothnessX, smoothnessY}; }
};

}  // namespace Roadmoor
