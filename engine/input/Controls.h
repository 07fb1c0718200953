#pragma once
// Controls: every input of the scripted device that a binding can name, besides the keys.
// Each reads as a value from 0 to 1 (mouse motion in pixels of this frame) and counts as
// pressed from kPressPoint on. A stick is four controls, one per direction.
#include <cstddef>
#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine {

inline constexpr float kPressPoint = 0.5f;

// clang-format off
enum class MouseControl {
  LeftButton, RightButton, MiddleButton,
  Button4, Button5, Button6, Button7, Button8, Button9,
  NegativeX, PositiveX, NegativeY, PositiveY,
};

enum class GamepadControl {
  LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
  RightStickLeft, RightStickRight, RightStickUp, RightStickDown,
  DPadLeft, DPadRight, DPadUp, DPadDown,
  LeftBumper, RightBumper, LeftTrigger, RightTrigger,
  Action1, Action2, Action3, Action4, Action5, Action6,
  Action7, Action8, Action9, Action10, Action11, Action12,
  Pause, Menu, Capture, Command, Home, Plus, Minus,
};
// clang-format on

inline constexpr std::size_t kMouseControlCount = static_cast<std::size_t>(MouseControl::PositiveY) + 1;
inline constexpr std::size_t kGamepadControlCount = static_cast<std::size_t>(GamepadControl::Minus) + 1;

enum class GamepadStick { Left, Right };

// One control of any device: what a binding names. Touch has one control, "a finger is down".
struct Control {
  enum class Kind : std::uint8_t { Key, Mouse, Gamepad, Touch };
  Kind kind = Kind::Key;
  int code = 0;

  static constexpr Control Of(KeyCode key) { return {Kind::Key, static_cast<int>(key)}; }
  static constexpr Control Of(MouseControl mouse) { return {Kind::Mouse, static_cast<int>(mouse)}; }
  static constexpr Control Of(GamepadControl pad) { return {Kind::Gamepad, static_cast<int>(pad)}; }
  static constexpr Control Touch() { return {Kind::Touch, 0}; }

  friend constexpr bool operator==(Control, Control) = default;
};

}  // namespace engine
