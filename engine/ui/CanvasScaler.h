#pragma once
// CanvasScaler: the resolution a canvas was laid out for. What this stand-in cannot do: scale
// the canvas; the reference resolution is only a value the game reads.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  static void Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("referenceResolution", &CanvasScaler::referenceResolution, Vector2{800, 600});
  }

  Vector2 referenceResolution{800, 600};
};

}  // namespace engine
