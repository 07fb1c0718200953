#pragma once
// LODGroup: a node's level-of-detail group as the game reads it: its reference point.
// What this stand-in cannot do: levels, renderers per level, switching.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LODGroup final : public Component {
 public:
  // In the node's space.
  Vector3 localReferencePoint{0.0f};
};

}  // namespace engine
