#pragma once
// Image: a picture of the user interface, shown while the component is enabled on an active
// node: its sprite, whether it keeps the sprite's aspect ratio, and how much of it is filled
// (progress bars).
// What this stand-in cannot do: colours, layout, drawing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Component {
 public:
  static void Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect, false)
        .Field("fillAmount", &Image::fillAmount, 1.0f);
  }

  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = false;
  float fillAmount = 1.0f;
};

}  // namespace engine
