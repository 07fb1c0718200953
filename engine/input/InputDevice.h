#pragma once
// InputDevice: one attached device as the input libraries see it. The scripted device always
// has a keyboard, a mouse and a touchscreen, and gamepads as a script attaches them.
// deviceClass and deviceStyle are the gamepad-and-touch library's integers: class 1 keyboard,
// 2 mouse, 3 controller, 6 touchscreen; a gamepad carries whatever class and style it was
// attached with. The layout names the kind of device (see DeviceLayouts.h).
#include <string>

namespace engine {

struct InputDevice {
  int deviceId = 0;
  std::string name;
  std::string layout;
  int deviceClass = 0;
  int deviceStyle = 0;
};

// What happened to a device: attached for the first time, gone for good, unplugged, plugged
// back in.
enum class DeviceChange { Added, Removed, Disconnected, Reconnected };

}  // namespace engine
