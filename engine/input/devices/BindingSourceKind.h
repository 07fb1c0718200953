#pragma once
// BindingSourceKind: what kind of binding gave an action set its last input. A gamepad
// attached with device class 0 counts as an unknown device.
namespace engine::devices {

enum class BindingSourceKind { None, Device, Key, Mouse, UnknownDevice };

}  // namespace engine::devices
