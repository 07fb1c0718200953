#pragma once
// Platform: the platforms a build or a per-platform list entry is meant for, as flags, and
// whether a set of flags contains the running build's platform (Android in this build).
// Header-only, so the game flow can read it without linking the platform services.
#include <type_traits>

namespace Roadmoor {

enum class Platform : int {
  None = 0,
  Windows = 1,
  MacOS = 2,
  Linux = 4,
  iOS = 8,
  tvOS = 16,
  Android = 32,
  Playstation = 64,
  Xbox = 128,
  NintendoSwitch = 256,
  Desktop = Windows | MacOS | Linux,
  Apple = MacOS | iOS | tvOS,
  Consoles = Playstation | Xbox | NintendoSwitch,
  Any = 511,
};

constexpr Platform operator|(Platform a, Platform b) {
  return static_cast<Platform>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Platform operator&(Platform a, Platform b) {
  return static_cast<Platform>(static_cast<int>(a) & static_cast<int>(b));
}

struct PlatformExtensions {
  // The platform this build is made for.
  static constexpr Platform CURRENT_PLATFORM = Platform::Android;

  static constexpr bool IsCurrentPlatform(Platform platform) {
    return (platform & CURRENT_PLATFORM) == CURRENT_PLATFORM;
  }
};

}  // namespace Roadmoor
