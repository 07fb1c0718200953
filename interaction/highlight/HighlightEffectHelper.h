#pragma once
// HighlightEffectHelper: switches the outline highlight effect of puzzles and the VR layer.
#include "engine/render/HighlightEffect.h"

namespace Roadmoor {

class HighlightEffectHelper {
 public:
  // Sets the effect's highlighted state, then flips its enabled flag twice so that it takes
  // the change; nothing without an effect.
  static void SetHighlighted(engine::HighlightEffect* effect, bool state);
};

}  // namespace Roadmoor
