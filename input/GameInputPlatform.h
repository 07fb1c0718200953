#pragma once
// GameInputPlatform: the input platform the game runs on, which decides the device kinds
// that get bindings. Auto is resolved at start-up.
namespace Roadmoor {

enum class GameInputPlatform {
  Auto = 0,
  MouseKeyboardGamepad = 1,
  Gamepad = 2,
  GamepadKeyboard = 3,
  Touch = 4,
  TouchGamepad = 5,
  AppleTV = 6,
  Oculus = 7,
};

}  // namespace Roadmoor
