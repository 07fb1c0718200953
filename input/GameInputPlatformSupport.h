#pragma once
// GameInputPlatformSupport: which device kinds the resolved platform supports and what its
// menus require; one per input service, every flag false until Init.
#include "input/GameInputPlatform.h"

namespace Roadmoor {

class GameInputPlatformSupport {
 public:
  // Stores the platform and sets the eight flags from its row; Auto and unknown values keep
  // the flags as they were.
  void Init(Roadmoor::GameInputPlatform gameInputPlatform);
  void ForceNavigationRequiredSupported() { PlatformRequiresNavigation = true; }
  void DbgLog() {}

  Roadmoor::GameInputPlatform GameInputPlatform = Roadmoor::GameInputPlatform::Auto;
  bool PlatformSupportsTouch = false;
  bool PlatformSupportsMouse = false;
  bool PlatformSupportsGamepad = false;
  bool PlatformSupportsKeyboard = false;
  bool PlatformSupportsSiriRemote = false;
  bool PlatformSupportsXRController = false;
  bool PlatformRequiresNavigation = false;
  bool PlatformRequiresCombinedCancelPauseButton = false;
};

}  // namespace Roadmoor
