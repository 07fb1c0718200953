#pragma once
// InputControl: the control that drove an engine input action, with its device.
#include "engine/input/Controls.h"
#include "engine/input/InputDevice.h"

namespace engine::actions {

struct InputControl {
  Control control;
  const InputDevice* device = nullptr;
  // Input the player did not make (a headset's tracking): a control the script marked noisy.
  bool noisy = false;
};

}  // namespace engine::actions
