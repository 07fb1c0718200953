#include "engine/ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace engine {

void RegisterUITypes() {
  Reflect<Image>("engine.Image");
  Reflect<Sprite>("engine.Sprite").Field("name", &Sprite::name);
}

}  // namespace engine
