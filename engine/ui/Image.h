#pragma once
// Image: a picture of the user interface, shown while the component is enabled on an active
// node: its sprite tinted by its colour, whether it keeps the sprite's aspect ratio, and how much of it is filled
// (progress bars).
// What this stand-in cannot do: layout, drawing.
#include <memory>

#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("color", static_cast<Color Image::*>(&Image::color), Color{1, 1, 1, 1})
        .Field("preserveAspect", &Image::preserveAspect, false)
        .Field("fillAmount", &Image::fillAmount, 1.0f);
  }

  std::shared_ptr<Sprite> sprite;  // may be empty
  bool preserveAspect = false;
  float fillAmount = 1.0f;
};

}  // namespace engine
