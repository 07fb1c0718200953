#pragma once
// XRUIInputModule: the input-action system's user-interface module for XR controllers, which
// may also take mouse and touch input.
// What this stand-in cannot do: cast rays from controllers or raise pointer events.
#include "engine/ui/BaseInputModule.h"

namespace engine::actions {

class XRUIInputModule : public BaseInputModule {
 public:
  bool enableMouseInput = true;
  bool enableTouchInput = true;
};

}  // namespace engine::actions
