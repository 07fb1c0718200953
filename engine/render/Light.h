#pragma once
// Light: a light on a scene node; only its switch and intensity are kept.
// What this stand-in cannot do: light anything, shadows, types, colours, ranges.
#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
 public:
  float intensity = 1.0f;
};

}  // namespace engine
