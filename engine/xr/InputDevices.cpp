/*
 * Keeps the connected devices in one shared list and records impulses and recentre requests
 * instead of acting on them.
 */
#include "engine/xr/InputDevices.h"

namespace engine::xr {
namespace {
// A local static is built on first use, so it exists whenever a caller first needs it.
std::vector<std::shared_ptr<InputDevice>>& ConnectedDevices() {
  static std::vector<std::shared_ptr<InputDevice>> devices;
  return devices;
}
int& RecenterRequests() {
  static int requests = 0;
  return requests;
}
}  // namespace

bool InputDevice::SendHapticImpulse(std::uint32_t channel, float amplitude, float duration) {
  if (!connected_) return false;
  impulses_.push_back({channel, amplitude, duration});
  return true;
}

void InputDevices::GetDevicesWithCharacteristics(InputDeviceCharacteristics characteristics,
                                                 std::vector<std::shared_ptr<InputDevice>>& found) {
  found.clear();
  // Asking for Controller and Left finds only devices with both bits; None matches every connected
  // device.
  for (const auto& device : ConnectedDevices())
    if (HasAll(device->characteristics(), characteristics)) found.push_back(device);
}

std::shared_ptr<InputDevice> InputDevices::Connect(std::string name,
                                                   InputDeviceCharacteristics characteristics) {
  return ConnectedDevices().emplace_back(std::make_shared<InputDevice>(std::move(name), characteristics));
}

void InputDevices::DisconnectAll() {
  // Marked before the list is cleared, because callers may still hold these devices: theirs then
  // report invalid and refuse impulses.
  for (const auto& device : ConnectedDevices()) device->connected_ = false;
  ConnectedDevices().clear();
}

bool XRInputSubsystem::TryRecenter() {
  ++RecenterRequests();
  return true;
}

int XRInputSubsystem::recenterRequests() { return RecenterRequests(); }

void XRInputSubsystem::ResetRecord() { RecenterRequests() = 0; }

}  // namespace engine::xr
