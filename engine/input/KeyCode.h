#pragma once
// KeyCode: the keys, mouse buttons and joystick buttons the game reads, with the game's names.
#include <cstddef>

namespace engine {

// Grouped by kind rather than one a line.
// clang-format off
enum class KeyCode {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Mouse0, Mouse1, Mouse2,
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3,
  JoystickButton4, JoystickButton5, JoystickButton6, JoystickButton7,
};
// clang-format on

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::JoystickButton7) + 1;

}  // namespace engine
