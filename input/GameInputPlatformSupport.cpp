#include "input/GameInputPlatformSupport.h"

#include <array>

namespace Roadmoor {
namespace {

// Touch, mouse, gamepad, keyboard, Siri Remote, XR controller, requires navigation, combined
// cancel-and-pause button; one row per platform from MouseKeyboardGamepad to Oculus.
constexpr std::array<std::array<bool, 8>, 7> kSupport = {{
    {0, 1, 1, 1, 0, 0, 0, 0},  // MouseKeyboardGamepad
    {0, 0, 1, 0, 0, 0, 1, 0},  // Gamepad
    {0, 0, 1, 1, 0, 0, 1, 0},  // GamepadKeyboard
    {1, 0, 0, 0, 0, 0, 0, 0},  // Touch
    {1, 0, 1, 0, 0, 0, 0, 0},  // TouchGamepad
    {0, 0, 1, 0, 0, 0, 1, 0},  // AppleTV
    {0, 1, 1, 1, 0, 1, 0, 0},  // Oculus
}};

}  // namespace

void GameInputPlatformSupport::Init(Roadmoor::GameInputPlatform gameInputPlatform) {
  GameInputPlatform = gameInputPlatform;
  const int row = static_cast<int>(gameInputPlatform) - 1;
  if (row < 0 || row >= static_cast<int>(kSupport.size())) return;
  const auto& s = kSupport[static_cast<std::size_t>(row)];
  PlatformSupportsTouch = s[0];
  PlatformSupportsMouse = s[1];
  PlatformSupportsGamepad = s[2];
  PlatformSupportsKeyboard = s[3];
  PlatformSupportsSiriRemote = s[4];
  PlatformSupportsXRController = s[5];
  PlatformRequiresNavigation = s[6];
  PlatformRequiresCombinedCancelPauseButton = s[7];
}

}  // namespace Roadmoor
