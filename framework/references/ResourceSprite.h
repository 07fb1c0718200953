#pragma once
// ResourceSprite: a sprite by its path below a resource folder, loaded only when asked.
#include "engine/ui/Sprite.h"
#include "framework/references/ResourceAsset.h"

namespace Roadmoor {

class ResourceSprite : public ResourceAsset<engine::Sprite> {};

}  // namespace Roadmoor
