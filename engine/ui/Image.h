#pragma once
// Image: a picture of the user interface, its sprite tinted by its colour, shown while the
// component is enabled on an active node.
// What this stand-in cannot do: layout from the sprite's size, drawing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Component {
 public:
  std::shared_ptr<Sprite> sprite;  // may be empty
  Color color{1, 1, 1, 1};
};

}  // namespace engine
