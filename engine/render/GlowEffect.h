#pragma once
// GlowEffect: the glow highlight of a node, beside its outline (HighlightEffect.h).
// What this stand-in cannot do: draw the glow; it only keeps the state.
#include "engine/core/Component.h"

namespace engine {

class GlowEffect : public Component {
 public:
  bool glowing = false;
};

}  // namespace engine
