#pragma once
// DevicesManager: the gamepad-and-touch library's manager component. While it is enabled the
// library follows the current world's device: onDeviceAttached is raised (in the call that
// attaches) for every gamepad attached or plugged back in, and Devices() lists the plugged-in
// gamepads in the order they were attached.
// What this stand-in cannot do: suspend in the background (suspendInBackground is only kept).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/InputDevice.h"

namespace engine {
class ScriptedDevice;
}

namespace engine::devices {

class DevicesManager : public Component {
 public:
  bool suspendInBackground = false;
  Event<const InputDevice&> onDeviceAttached{"DevicesManager.onDeviceAttached"};

  [[nodiscard]] std::vector<const InputDevice*> Devices() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnDeviceChange(const InputDevice& device, DeviceChange change);

  std::weak_ptr<ScriptedDevice> device_;
};

}  // namespace engine::devices
