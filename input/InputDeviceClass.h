#pragma once
// InputDeviceClass: the class of the device that last drove an action. Values are fixed.
namespace Roadmoor {

enum class InputDeviceClass {
  Unknown = 0,
  Keyboard = 1,
  Mouse = 2,
  Controller = 3,
  Remote = 4,
  FlightStick = 5,
  TouchScreen = 6,
  XRController = 7,
};

}  // namespace Roadmoor
