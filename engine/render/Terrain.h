#pragma once
// Terrain: the ground of a scene as the game switches it: whether its trees and foliage
// are drawn.
// What this stand-in cannot do: height maps, painting, detail objects, drawing.
#include "engine/core/Component.h"

namespace engine {

class Terrain final : public Component {
 public:
  bool drawTreesAndFoliage = true;
};

}  // namespace engine
