#pragma once
// SpriteResourceContainer (asset menu "RoadmoorGame/SpriteResourceContainer"): one sprite,
// whatever the screen.
#include "flow/splash/SpriteResourceContainerBase.h"

namespace Roadmoor {

class SpriteResourceContainer : public SpriteResourceContainerBase {
 public:
  [[nodiscard]] ResourceSprite GetSpriteResource() const override { return sprite; }

  ResourceSprite sprite;
};

}  // namespace Roadmoor
