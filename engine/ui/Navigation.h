#pragma once
// Navigation: how keyboard and gamepad moves leave a selectable: not at all, along one axis,
// to the nearest selectable, or through four explicit links.
#include "engine/core/Ref.h"

namespace engine {

class Selectable;

struct Navigation {
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

  Mode mode = Mode::Automatic;
  Ref<Selectable> selectOnUp;
  Ref<Selectable> selectOnDown;
  Ref<Selectable> selectOnLeft;
  Ref<Selectable> selectOnRight;
};

}  // namespace engine
