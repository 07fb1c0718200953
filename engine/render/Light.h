#pragma once
// Light: a light on a scene node; only its switch, intensity and culling mask are kept.
// What this stand-in cannot do: light anything, shadows, types, colours, ranges.
#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
 public:
  float intensity = 1.0f;
  int cullingMask = ~0;  // the layers it lights, one bit each (LayerMask::GetMask)
};

}  // namespace engine
