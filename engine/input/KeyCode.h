#pragma once
// KeyCode: the keys, mouse buttons and joystick buttons the game reads, with the game's names.
// Mouse0 to Mouse8 are the mouse's left, right and middle button and buttons 4 to 9;
// JoystickButton0 to JoystickButton7 are action buttons 1 to 8 of any gamepad.
#include <cstddef>

namespace engine {

// Grouped by kind rather than one a line.
// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace, CapsLock, LeftControl, RightControl,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4,
  Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6, Mouse7, Mouse8,
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3,
  JoystickButton4, JoystickButton5, JoystickButton6, JoystickButton7,
};
// clang-format on

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::JoystickButton7) + 1;

}  // namespace engine
