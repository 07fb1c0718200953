#pragma once
// Platform: the platforms a build or a per-platform list entry is meant for, as flags over
// unsigned 32-bit masks, and PlatformExtensions: which platform the running build is (Android
// in this build) and whether a set of flags contains it. Header-only, so the game flow can
// read it without linking the platform services.
#include <algorithm>
#include <array>
#include <cstdint>

namespace Roadmoor {

enum class Platform : std::uint32_t {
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
  EngineEditorOverride = 1u << 31,
};

constexpr Platform operator|(Platform a, Platform b) {
  return static_cast<Platform>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr Platform operator&(Platform a, Platform b) {
  return static_cast<Platform>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

struct PlatformExtensions {
  // Every declared value, in ascending order of its mask.
  static constexpr std::array<Platform, 15> values = [] {
    std::array<Platform, 15> all{
        Platform::None,           Platform::Windows,     Platform::MacOS,
        Platform::Linux,          Platform::iOS,         Platform::tvOS,
        Platform::Android,        Platform::Playstation, Platform::Xbox,
        Platform::NintendoSwitch, Platform::Desktop,     Platform::Apple,
        Platform::Consoles,       Platform::Any,         Platform::EngineEditorOverride};
    std::sort(all.begin(), all.end());
    return all;
  }();

  // The build's platform; the argument is not read.
  static constexpr Platform GetCurrentPlatform(Platform /*platform*/ = Platform::None) {
    return Platform::Android;
  }
  // This build's platform runs VR; the argument is not read.
  static constexpr bool SupportsVR(Platform /*platform*/ = Platform::None) { return true; }

  static constexpr bool IsCurrentPlatform(Platform platform) {
    return (platform & GetCurrentPlatform()) == GetCurrentPlatform();
  }

  // Whether a declared value other than None lies whole in both masks, that is whether
  // they share a declared flag.
  static constexpr bool HasAnyOf(Platform platform, Platform other) {
    return std::any_of(values.begin(), values.end(), [&](Platform value) {
      return value != Platform::None && (platform & value) == value && (other & value) == value;
    });
  }
};

}  // namespace Roadmoor
