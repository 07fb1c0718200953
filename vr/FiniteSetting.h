#pragma once
// A scene's number that must be finite: otherwise one error naming the component's node and
// the field, and the field's default instead.
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Roadmoor::VR {

inline float FiniteSetting(float value, float fallback, const engine::Component& owner, std::string_view type,
                           std::string_view field) {
  if (std::isfinite(value)) return value;
  engine::Log::Error(fmt::format("{} on '{}': {} is not finite, using {}", type, owner.node().name(), field, fallback),
                     &owner);
  return fallback;
}

}  // namespace Roadmoor::VR
