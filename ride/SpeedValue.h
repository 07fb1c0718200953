#pragma once
// SpeedValue: a requested speed: absolute, relative to the current speed, or a multiple of
// the car's base speed (added to the current speed when relative).
#include "engine/data/Reflection.h"

namespace Roadmoor::Car {

enum class SpeedValueType { Absolute = 0, Relative = 1, AbsoluteMultiplier = 2, RelativeMultiplier = 3 };

struct SpeedValue {
  SpeedValue() = default;
  SpeedValue(SpeedValueType type, float speed) : type(type), speed(speed) {}

  SpeedValueType type = SpeedValueType::RelativeMultiplier;
  float speed = 1.0f;

  static void Describe(engine::TypeBuilder<SpeedValue>& t) {
    t.Field("type", &SpeedValue::type, SpeedValueType::RelativeMultiplier)
        .Field("speed", &SpeedValue::speed, 1.0f);
  }
};

}  // namespace Roadmoor::Car
