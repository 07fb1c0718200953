/*
 * Chooses which input-device picture and caption to show. OnEnable reads the last input source,
 * device style and device class from the input service, GlyphsFor turns them and the platform into
 * a list of glyphs, and Show applies that list to the node references through Of. GlyphsFor
 * touches no component state, so the choice can be checked apart from the scene.
 */
#include "ui/hud/HintController.h"

#include "framework/services/ServiceLocator.h"
#include "input/IPlayerActionSet.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"

namespace Roadmoor::UI {

namespace {

using G = HintController::Glyph;

// Styles not listed, Unknown among them, get the generic picture.
G GamepadImage(InputDeviceStyle style) {
  switch (style) {
    case InputDeviceStyle::Xbox360:
    case InputDeviceStyle::XboxOne:
      return G::imageXboxOne;
    case InputDeviceStyle::PlayStation2:
    case InputDeviceStyle::PlayStation3:
    case InputDeviceStyle::PlayStation4:
      return G::imagePs4;
    default:
      return G::imageGenericGamepad;
  }
}

}  // namespace

// For example, Windows with a Gamepad source and PlayStation4 style gives imagePs4 and
// textGameController, while Windows with Touch gives no value, which is different from an empty
// list: the empty list makes Show hide everything.
std::optional<std::vector<HintController::Glyph>> HintController::GlyphsFor(Platform platform, InputSource source,
                                                                             InputDeviceStyle style,
                                                                             InputDeviceClass deviceClass) {
  // Tested before the platform, so it also applies to the Switch case, which does not look at the
  // source.
  if (source == InputSource::Unknown) return std::vector<Glyph>{};
  const std::vector<Glyph> gamepad{GamepadImage(style), G::textGameController};
  switch (platform) {
    case Platform::Android:
    case Platform::iOS:
      if (source == InputSource::Touch) return std::vector<Glyph>{G::textTouch};
      if (source == InputSource::Gamepad) return gamepad;
      return std::nullopt;
    case Platform::Windows:
    case Platform::MacOS:
    case Platform::Linux:
      if (source == InputSource::Mouse || source == InputSource::Keyboard)
        return std::vector<Glyph>{G::imageMouse, G::textMouse};
      if (source == InputSource::Gamepad) return gamepad;
      return std::nullopt;
    case Platform::tvOS: {
      const std::vector<Glyph> remote{G::imageSiriRemote, G::textSirRemote};
      if (source == InputSource::Touch) return remote;
      // On tvOS the remote can also count as a Gamepad source; the device class then tells it from
      // a real controller.
      if (source == InputSource::Gamepad) return deviceClass == InputDeviceClass::Remote ? remote : gamepad;
      return std::nullopt;
    }
    case Platform::NintendoSwitch:
      return std::vector<Glyph>{G::imageSwitch, G::textGameController};
    // The two console cases below fix the picture by platform and ignore the device style.
    case Platform::Playstation:
      if (source == InputSource::Gamepad) return std::vector<Glyph>{G::imagePs4, G::textGameController};
      return std::nullopt;
    case Platform::Xbox:
      if (source == InputSource::Gamepad) return std::vector<Glyph>{G::imageXboxOne, G::textGameController};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The array must keep the order of the Glyph enum, because the enum value is the index:
// imageSwitch is 4 and so picks the fifth entry. There is no bounds check.
engine::Ref<engine::Node>& HintController::Of(Glyph glyph) {
  engine::Ref<engine::Node>* fields[] = {&imageMouse,  &imagePs4,  &imageXboxOne,  &imageSiriRemote,
                                         &imageSwitch, &imageGenericGamepad, &textMouse, &textTouch,
                                         &textSirRemote, &textGameController};
  return *fields[static_cast<int>(glyph)];
}

// Everything is hidden first, then the given glyphs are shown; unset references are skipped. The
// loop relies on textGameController being the last enumerator, so a glyph added after it would not
// be hidden.
void HintController::Show(const std::vector<Glyph>& glyphs) {
  for (int i = 0; i <= static_cast<int>(Glyph::textGameController); ++i)
    if (auto& object = Of(static_cast<Glyph>(i))) object->SetActive(false);
  for (Glyph glyph : glyphs)
    if (auto& object = Of(glyph)) object->SetActive(true);
}

void HintController::OnEnable() {
  if (Tarnwick::Services::ServiceLocator::IsInstantiated())
    inputService = Tarnwick::Services::ServiceLocator::Instance()->GetService<InputService>();
  if (!inputService) return;
  // These stay Unknown when there are no player actions, and a gamepad then gets the generic
  // picture where the style decides.
  InputDeviceStyle style = InputDeviceStyle::Unknown;
  InputDeviceClass deviceClass = InputDeviceClass::Unknown;
  if (RoadmoorPlayerActions* actions = inputService->PlayerActions(); actions && actions->masterActionSet) {
    style = actions->masterActionSet->LastDeviceStyle();
    deviceClass = actions->masterActionSet->LastDeviceClass();
  }
  if (auto glyphs = GlyphsFor(PlatformExtensions::GetCurrentPlatform(), inputService->LastInputType(), style,
                              deviceClass))
    Show(*glyphs);
}

void HintController::OnDisable() {
  // Stops at imageGenericGamepad, the last picture, so pictures must stay ahead of the captions in
  // the enum.
  for (int i = 0; i <= static_cast<int>(Glyph::imageGenericGamepad); ++i)
    if (auto& object = Of(static_cast<Glyph>(i))) object->SetActive(false);
}

}  // namespace Roadmoor::UI
