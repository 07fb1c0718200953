#pragma once
// InputMiddleware_Engine: the device layer over the engine's input-action system. It keeps a
// row of metadata per attached device; the one layer is Instance once started.
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "input/InputDeviceClass.h"
#include "input/InputDeviceStyle.h"
#include "input/InputMiddleware.h"

namespace Roadmoor {

class InputMiddleware_Engine : public InputMiddleware {
 public:
  struct DeviceMetaData {
    InputDeviceClass deviceClass = InputDeviceClass::Unknown;
    InputDeviceStyle deviceStyle = InputDeviceStyle::Unknown;
    bool isNoisy = false;  // input without the player, such as a headset's tracking
    bool requiresXrInputModule = false;
  };

  // The one engine device layer; reads as absent once it is destroyed.
  static inline engine::Ref<InputMiddleware_Engine> Instance;

  // The device's row, or the all-default row for no device or one without a row.
  [[nodiscard]] DeviceMetaData GetDeviceMetaData(const engine::InputDevice* device) const;

  // Checks that the three are this back-end's (a two-axis action and two buttons) and keeps
  // none of them: the flat module takes its navigation from its own configuration.
  void SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                            std::shared_ptr<IPlayerAction> submitAction,
                            std::shared_ptr<IPlayerAction> cancelAction) override;

  std::map<const engine::InputDevice*, DeviceMetaData> deviceMetaData;
};

}  // namespace Roadmoor
