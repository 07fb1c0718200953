#include "engine/ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUITypes() {
  Reflect<RectTransform>("engine.RectTransform");
  Reflect<Canvas>("engine.Canvas");
  Reflect<Image>("engine.Image");
  Reflect<RawImage>("engine.RawImage");
  Reflect<CanvasGroup>("engine.CanvasGroup");
  Reflect<Button>("engine.Button");
  Reflect<Toggle>("engine.Toggle");
  Reflect<CurvedUISettings>("engine.CurvedUISettings").Field("angle", &CurvedUISettings::angle, 90.0f);
  Reflect<Text>("engine.Text");
  Reflect<ScrollRect>("engine.ScrollRect");
  Reflect<EventSystem>("engine.EventSystem");
  using Mode = Navigation::Mode;
  RegisterEnum<Mode>("engine.Navigation.Mode", {{"None", Mode::None},
                                                {"Horizontal", Mode::Horizontal},
                                                {"Vertical", Mode::Vertical},
                                                {"Automatic", Mode::Automatic},
                                                {"Explicit", Mode::Explicit}});
  Reflect<Navigation>("engine.Navigation")
      .Field("mode", &Navigation::mode, Mode::Automatic)
      .Field("selectOnUp", &Navigation::selectOnUp)
      .Field("selectOnDown", &Navigation::selectOnDown)
      .Field("selectOnLeft", &Navigation::selectOnLeft)
      .Field("selectOnRight", &Navigation::selectOnRight);
  Reflect<Selectable>("engine.Selectable");
  Reflect<Sprite>("engine.Sprite").Field("name", &Sprite::name);
}

}  // namespace engine
