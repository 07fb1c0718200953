/*
 * Translates between controls and their text names. Each name table follows the order of its
 * enumeration, so a name's position is the control's code. ControlNamed searches a table to get a
 * code, while KeyName and ControlName index the same tables to get a name back. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "engine/input/ControlNames.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// In the order of each enumeration.
// clang-format off
constexpr std::string_view kKeyNames[] = {
  "None",
  "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
  "W", "X", "Y", "Z",
  "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
  "Space", "Return", "Escape", "Tab", "Backspace", "CapsLock", "LeftControl", "RightControl",
  "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
  "F1", "F2", "F3", "F4",
  "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5", "Mouse6", "Mouse7", "Mouse8",
  "JoystickButton0", "JoystickButton1", "JoystickButton2", "JoystickButton3",
  "JoystickButton4", "JoystickButton5", "JoystickButton6", "JoystickButton7",
};
constexpr std::string_view kMouseNames[] = {
  "LeftButton", "RightButton", "MiddleButton",
  "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
  "NegativeX", "PositiveX", "NegativeY", "PositiveY",
};
constexpr std::string_view kGamepadNames[] = {
  "LeftStickLeft", "LeftStickRight", "LeftStickUp", "LeftStickDown",
  "RightStickLeft", "RightStickRight", "RightStickUp", "RightStickDown",
  "DPadLeft", "DPadRight", "DPadUp", "DPadDown",
  "LeftBumper", "RightBumper", "LeftTrigger", "RightTrigger",
  "Action1", "Action2", "Action3", "Action4", "Action5", "Action6",
  "Action7", "Action8", "Action9", "Action10", "Action11", "Action12",
  "Pause", "Menu", "Capture", "Command", "Home", "Plus", "Minus",
};
// clang-format on
static_assert(std::size(kKeyNames) == kKeyCodeCount);
// These checks compare counts only. Two swapped entries would still compile and give both controls
// the wrong name, so a new entry must go at the same position as in its enumeration.
static_assert(std::size(kMouseNames) == kMouseControlCount);
static_assert(std::size(kGamepadNames) == kGamepadControlCount);

// The match is exact, including case. "MiddleButton" is third in the mouse table and so gives code
// 2; an unlisted name gives nothing.
template <std::size_t N>
std::optional<Control> Named(Control::Kind kind, const std::string_view (&names)[N], std::string_view name) {
  const auto it = std::find(std::begin(names), std::end(names), name);
  if (it == std::end(names)) return std::nullopt;
  return Control{kind, static_cast<int>(it - std::begin(names))};
}

}  // namespace

std::string_view KeyName(KeyCode key) {
  // A negative key becomes a huge unsigned index, so the single comparison below rejects both ends
  // of the range. Index 27 gives "Alpha0", after "None" and the 26 letters.
  const auto index = static_cast<std::size_t>(key);
  return index < std::size(kKeyNames) ? kKeyNames[index] : std::string_view("None");
}

std::optional<Control> ControlNamed(Control::Kind kind, std::string_view name) {
  switch (kind) {
    case Control::Kind::Key:
      // "None" is entry 0 of the key table, so without this test it would come back as a real key
      // control with code 0.
      if (name == "None") return std::nullopt;
      return Named(kind, kKeyNames, name);
    case Control::Kind::Mouse:
      return Named(kind, kMouseNames, name);
    case Control::Kind::Gamepad:
      return Named(kind, kGamepadNames, name);
    case Control::Kind::Touch:
      // Touch has a single control and therefore no table.
      if (name == "Press") return Control::Touch();
      return std::nullopt;
  }
  // Reached only when kind holds a value outside the enumerators.
  return std::nullopt;
}

// The reverse of ControlNamed, except that key code 0 gives "None", which ControlNamed refuses.
std::string_view ControlName(Control control) {
  // Generic because the tables are arrays of different lengths. A code outside the table gives an
  // empty view, unlike KeyName, which falls back to "None".
  auto pick = [&](const auto& names) {
    return control.code >= 0 && control.code < static_cast<int>(std::size(names)) ? names[control.code]
                                                                                  : std::string_view();
  };
  switch (control.kind) {
    case Control::Kind::Key:
      return pick(kKeyNames);
    case Control::Kind::Mouse:
      return pick(kMouseNames);
    case Control::Kind::Gamepad:
      return pick(kGamepadNames);
    case Control::Kind::Touch:
      // The code is ignored for touch.
      return "Press";
  }
  return {};
}

}  // namespace engine
