/*
 * Relays attachments from the current world's device and lists its gamepads. OnEnable keeps a weak
 * pointer to the device it subscribed to, so that OnDisable unsubscribes from that same one.
 * Devices looks the device up afresh, so it does not depend on the component being enabled.
 */
#include "engine/input/devices/DevicesManager.h"

#include "engine/input/ScriptedDevice.h"

namespace engine::devices {

using Listener = Event<const InputDevice&, DeviceChange>::Listener;

std::vector<const InputDevice*> DevicesManager::Devices() const {
  std::vector<const InputDevice*> gamepads;
  const ScriptedDevice* device = ScriptedDevice::FindForCurrentWorld();
  if (!device) return gamepads;
  // Whatever is not the keyboard, mouse or touchscreen counts as a gamepad.
  for (const InputDevice* d : device->devices())
    if (d != &device->keyboard() && d != &device->mouse() && d != &device->touchscreen())
      gamepads.push_back(d);
  return gamepads;
}

void DevicesManager::OnEnable() {
  auto device = ScriptedDevice::ShareForCurrentWorld();
  device->onDeviceChange += Listener(this, &DevicesManager::OnDeviceChange);
  device_ = device;
}

void DevicesManager::OnDisable() {
  if (auto device = device_.lock()) device->onDeviceChange -= Listener(this, &DevicesManager::OnDeviceChange);
  device_.reset();
}

void DevicesManager::OnDeviceChange(const InputDevice& device, DeviceChange change) {
  if (change == DeviceChange::Added || change == DeviceChange::Reconnected) onDeviceAttached.Invoke(device);
}

}  // namespace engine::devices
