/*
 * Registers the user-interface types and enums under the "engine." names content uses, with the
 * fields content can set and their defaults. Some types have their fields chained on here, while
 * Text, Toggle and ToggleGroup list theirs in their own Describe. The navigation, transition and
 * colour types that go with Selectable are registered by a helper, called partway through the
 * public function.
 */
#include "engine/ui/UITypes.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CurvedUISettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

void RegisterSelectableTypes() {
  using Mode = Navigation::Mode;
  // The strings are separate from the C++ enumerators: renaming an enumerator leaves the
  // registered name as it was, while changing a string changes the name content has to use.
  RegisterEnum<Mode>("engine.Navigation.Mode", {{"None", Mode::None},
                                                {"Horizontal", Mode::Horizontal},
                                                {"Vertical", Mode::Vertical},
                                                {"Automatic", Mode::Automatic},
                                                {"Explicit", Mode::Explicit}});
  // Only mode is given a default; the four selectOn fields are registered without one.
  Reflect<Navigation>("engine.Navigation")
      .Field("mode", &Navigation::mode, Mode::Automatic)
      .Field("selectOnUp", &Navigation::selectOnUp)
      .Field("selectOnDown", &Navigation::selectOnDown)
      .Field("selectOnLeft", &Navigation::selectOnLeft)
      .Field("selectOnRight", &Navigation::selectOnRight);
  using Transition = Selectable::Transition;
  RegisterEnum<Transition>("engine.Selectable.Transition", {{"None", Transition::None},
                                                            {"ColorTint", Transition::ColorTint},
                                                            {"SpriteSwap", Transition::SpriteSwap},
                                                            {"Animation", Transition::Animation}});
  // A default-constructed block supplies the defaults, so the registered values follow
  // ColorBlock's own initial values and need no second edit when those change.
  const ColorBlock defaults;
  Reflect<ColorBlock>("engine.ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor, defaults.normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor, defaults.highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor, defaults.pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor, defaults.selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor, defaults.disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier, defaults.colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration, defaults.fadeDuration);
  Reflect<Selectable>("engine.Selectable");
}

}  // namespace

void RegisterUITypes() {
  Reflect<RectTransform>("engine.RectTransform");
  RegisterEnum<RenderMode>("engine.RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                 {"WorldSpace", RenderMode::WorldSpace}});
  // worldCamera is registered without a default, unlike the two fields around it.
  Reflect<Canvas>("engine.Canvas")
      .Field("renderMode", &Canvas::renderMode, RenderMode::ScreenSpaceOverlay)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("sortingOrder", &Canvas::sortingOrder, 0);
  Reflect<GraphicRaycaster>("engine.GraphicRaycaster");
  Reflect<TrackedDeviceGraphicRaycaster>("engine.TrackedDeviceGraphicRaycaster");
  // White at full alpha is the default for a plain graphic. Text registers color again in its
  // Describe with a dark grey, 0.196 in each channel, so a change here does not reach labels.
  Reflect<Graphic>("engine.Graphic").Field("color", &Graphic::color, Color{1, 1, 1, 1});
  Reflect<Image>("engine.Image");
  Reflect<RawImage>("engine.RawImage");
  Reflect<Text>("engine.Text");
  Reflect<CanvasGroup>("engine.CanvasGroup");
  Reflect<CanvasScaler>("engine.CanvasScaler");
  RegisterSelectableTypes();
  Reflect<Button>("engine.Button");
  // Toggle's Describe names Selectable as its base and adds isOn and group.
  Reflect<Toggle>("engine.Toggle");
  Reflect<ToggleGroup>("engine.ToggleGroup");
  Reflect<Slider>("engine.Slider");
  // These defaults are literals, not read from an instance as ColorBlock's are, so they must be
  // kept equal to the class's initial values by hand.
  Reflect<CurvedUISettings>("engine.CurvedUISettings")
      .Field("angle", &CurvedUISettings::angle, 90.0f)
      .Field("controlledByCustomRay", &CurvedUISettings::controlledByCustomRay, false)
      .Field("interactable", &CurvedUISettings::interactable, true)
      .Field("blocksRaycasts", &CurvedUISettings::blocksRaycasts, true);
  Reflect<ScrollRect>("engine.ScrollRect");
  Reflect<EventSystem>("engine.EventSystem");
  Reflect<Sprite>("engine.Sprite").Field("name", &Sprite::name);
}

}  // namespace engine
