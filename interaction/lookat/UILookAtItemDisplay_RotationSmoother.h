#pragma once
// UILookAtItemDisplay_RotationSmoother: turns the flat rotation input into a per-frame turn
// (degrees about the world up and right axes) that eases toward the input's goal. One step
// per frame, not scaled by frame time, so the ease is the same at any frame rate.
#include "engine/core/Math.h"
#include "interaction/lookat/LookAtRotationMovementConfig.h"

namespace Roadmoor {

class UILookAtItemDisplay_RotationSmoother {
 public:
  engine::Vector2 smoothedCursorPosition{0.0f};
  engine::Vector2 cursorGoalPosition{0.0f};
  LookAtRotationMovementConfig rotationMovementConfig;

  void Init(const LookAtRotationMovementConfig& config) { rotationMovementConfig = config; }
  void Reset() {
    smoothedCursorPosition = engine::Vector2(0.0f);
    cursorGoalPosition = engine::Vector2(0.0f);
  }
  // (-x x sensitivityX, -y x sensitivityY).
  [[nodiscard]] engine::Vector2 RelativeInputToGoalPosition(const engine::Vector3& inputRelative) const;
  // Moves the smoothed turn toward the goal of this input, per axis by its smoothness
  // (limited to 0..1), and returns it.
  engine::Vector2 GetSmoothedPosition(const engine::Vector3& inputRelative);
};

}  // namespace Roadmoor
