#pragma once
// GameInputPlatformExtensions: resolves Auto to the platform the game actually runs on.
#include "input/GameInputPlatform.h"
#include "vr/OXR.h"

namespace Roadmoor {

struct GameInputPlatformExtensions {
  // Auto becomes Oculus with VR on and TouchGamepad otherwise; other values stay.
  [[nodiscard]] static GameInputPlatform DetermineCurrentPlatform(GameInputPlatform gameInputPlatform) {
    if (gameInputPlatform != GameInputPlatform::Auto) return gameInputPlatform;
    return VR::OXR::enabled ? GameInputPlatform::Oculus : GameInputPlatform::TouchGamepad;
  }
};

}  // namespace Roadmoor
