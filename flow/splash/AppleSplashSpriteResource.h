#pragma once
// AppleSplashSpriteResource: a splash sprite made for one aspect ratio, given as its two
// sides (16 and 9).
#include "framework/references/ResourceSprite.h"

namespace Roadmoor {

class AppleSplashSpriteResource : public ResourceSprite {
 public:
  [[nodiscard]] float ratio() const { return ratioLeft / ratioRight; }

  float ratioLeft = 16.0f;
  float ratioRight = 9.0f;
};

}  // namespace Roadmoor
