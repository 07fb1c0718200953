#pragma once
// InputSystem: the engine input-action system's view of the current world's devices, their
// layouts and the binding paths of its assets. Device changes are the scripted device's
// onDeviceChange (ScriptedDevice::ShareForCurrentWorld()).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/input/actions/InputBinding.h"

namespace engine::actions {

class InputSystem {
 public:
  // Keyboard, mouse, touchscreen, then the plugged-in gamepads in the order they came.
  [[nodiscard]] static std::vector<const InputDevice*> devices();
  // Whether the device matches a layout pattern "<Layout>": its own layout or one it derives
  // from (so an XInput pad matches "<XInputController>" and "<Gamepad>").
  [[nodiscard]] static bool IsMatch(const InputDevice& device, std::string_view pattern);
  // "<Layout>/Control", the control named as in ControlNames.h for the layout's kind (a
  // keyboard's keys, a mouse's controls, a touchscreen's "Press", gamepad controls for any
  // other layout). nullopt when the layout or the control is unknown.
  [[nodiscard]] static std::optional<InputBinding> ParseBindingPath(std::string_view path);
};

}  // namespace engine::actions
