#include "engine/ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUITypes() {
  Reflect<RectTransform>("engine.RectTransform");
  Reflect<Canvas>("engine.Canvas");
  Reflect<Image>("engine.Image");
  Reflect<RawImage>("engine.RawImage");
  Reflect<Text>("engine.Text");
  Reflect<ScrollRect>("engine.ScrollRect");
  Reflect<EventSystem>("engine.EventSystem");
  Reflect<Sprite>("engine.Sprite").Field("name", &Sprite::name);
}

}  // namespace engine
