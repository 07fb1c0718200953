#pragma once
// SpriteResourceContainerBase: a configuration asset that names the sprite a splash picture
// shows; subclasses choose it.
#include "engine/data/ConfigAsset.h"
#include "framework/references/ResourceSprite.h"

namespace Roadmoor {

class SpriteResourceContainerBase : public engine::ConfigAsset {
 public:
  [[nodiscard]] virtual ResourceSprite GetSpriteResource() const = 0;
};

}  // namespace Roadmoor
