/*
 * Eases a two-axis turn toward a goal rebuilt from the input of each call, so the turn fades out
 * over several calls when the input drops to zero.
 */
#include "interaction/lookat/UILookAtItemDisplay_RotationSmoother.h"

#include <glm/common.hpp>

namespace Roadmoor {

engine::Vector2 UILookAtItemDisplay_RotationSmoother::RelativeInputToGoalPosition(
    const engine::Vector3& inputRelative) const {
  return {-inputRelative.x * rotationMovementConfig.sensitivityX,
          -inputRelative.y * rotationMovementConfig.sensitivityY};
}

engine::Vector2 UILookAtItemDisplay_RotationSmoother::GetSmoothedPosition(const engine::Vector3& inputRelative) {
  cursorGoalPosition = RelativeInputToGoalPosition(inputRelative);
  const engine::Vector2 t = rotationMovementConfig.smoothness();
  // With a smoothness of 0.25, a start of 0 and a steady goal of 8, the calls give 2, then 3.5.
  smoothedCursorPosition.x = glm::mix(smoothedCursorPosition.x, cursorGoalPosition.x, engine::Clamp01(t.x));
  smoothedCursorPosition.y = glm::mix(smoothedCursorPosition.y, cursorGoalPosition.y, engine::Clamp01(t.y));
  return smoothedCursorPosition;
}

}  // namespace Roadmoor
