#pragma once
// SplashImageElement: one picture of a splash screen: where its sprite comes from and the
// image that shows it.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "flow/splash/SpriteResourceContainerBase.h"

namespace Roadmoor {

struct SplashImageElement {
  std::shared_ptr<SpriteResourceContainerBase> spriteContainer;
  engine::Ref<engine::Image> targetImage;
  std::shared_ptr<engine::Sprite> loadedSprite;  // runtime
};

}  // namespace Roadmoor
