#pragma once
// LookAtConstraint: turns its node to face a source, as the game sets it: the rotation
// offset (Euler degrees) added to that facing.
// What this stand-in cannot do: sources, weights, solving; the offset is kept, never applied.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LookAtConstraint final : public Component {
 public:
  Vector3 rotationOffset{0.0f};
};

}  // namespace engine
