#pragma once
// ObjectMovementSettings: one configured move of an ObjectMovementHandler.
#include "engine/anim/AnimationCurve.h"

namespace Roadmoor {

struct ObjectMovementSettings {
  float secondsToMove = 1.0f;
  // Keep following the target after the end (the callback runs once, at the end).
  bool keepUpdatingAfterMove = false;
  engine::AnimationCurve positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool useYCurve = false;
  engine::AnimationCurve yCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // Interpolate the world scale as well.
  bool useScaling = false;
  engine::AnimationCurve scalingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace Roadmoor
