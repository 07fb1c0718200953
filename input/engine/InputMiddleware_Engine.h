#pragma once
// InputMiddleware_Engine: the device layer over the engine's input-action system. It keeps a
// row of metadata per attached device (class, style, whether it is noisy, whether it needs
// the XR user-interface module), built once from the device's layout when the device is
// added or plugged back in, and dropped when it goes. Every action triggered in a
// registered set's map, unless it comes from a noisy device or control, sets the last
// input source and switches the user-interface modules to the device's kind;
// OnLastInputSourceChanged is raised only when the source changes. With
// IsPausedDuringFocusLoss the maps are switched off while the application has no focus and
// those that were on come back once when it returns; a set added meanwhile comes on with
// them (without the flag, at once).
// The one layer is Instance once started; it reads as absent once that layer is destroyed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputDevice.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/actions/InputSystemUIInputModule.h"
#include "engine/input/actions/XRUIInputModule.h"
#include "input/InputDeviceClass.h"
#include "input/InputDeviceStyle.h"
#include "input/InputMiddleware.h"
#include "input/engine/PlayerActionSet_Engine.h"

namespace engine {
class ScriptedDevice;
}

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

  // --- set in the editor; an override left at Unknown overrides nothing ---
  InputSource xrInputSourceOverride = InputSource::Unknown;
  InputDeviceClass xrDeviceClassOverride = InputDeviceClass::Unknown;
  InputDeviceStyle xrDeviceStyleOverride = InputDeviceStyle::Unknown;
  bool filterNoisyControls = true;
  bool filterNoisyDevices = true;

  // --- found when the layer starts; either may be missing ---
  engine::Ref<engine::actions::InputSystemUIInputModule> inputModule;
  engine::Ref<engine::actions::XRUIInputModule> xrInputModule;

  std::vector<std::shared_ptr<PlayerActionSet_Engine>> playerActionSets;
  std::map<const engine::InputDevice*, DeviceMetaData> deviceMetaData;
  const engine::InputDevice* LastActiveDevice = nullptr;

  // The device's row, or the all-default row for no device or one without a row.
  [[nodiscard]] DeviceMetaData GetDeviceMetaData(const engine::InputDevice* device) const;

  // --- the layer's operations ---
  // Finishes within its first step.
  engine::Routine Init() override;
  engine::Routine Deinit() override;
  void AddPlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) override;
  void RemovePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) override;
  void EnablePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet, bool state) override;
  // The XR module, when present, takes mouse (touch) input or not.
  void EnableMouse(bool state) override;
  void EnableTouch(bool state) override;
  // The current event system sends navigation events or not.
  void EnableNavigation(bool state) override;
  // Checks that the three are this back-end's (a two-axis action and two buttons) and keeps
  // none of them: the flat module takes its navigation from its own configuration.
  void SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                            std::shared_ptr<IPlayerAction> submitAction,
                            std::shared_ptr<IPlayerAction> cancelAction) override;
  void EnableInputModules(bool state) override;
  // Each module present to its state, then the event system takes its module list again.
  void EnableInputModules(bool inputModuleState, bool xrInputModuleState);
  [[nodiscard]] std::vector<std::string> EnumerateAllAttachedDevices() const override;
  void EnablePauseDuringFocusLoss(bool state) override { IsPausedDuringFocusLoss = state; }
  // Keeps only the bindings of the listed groups on the map of every registered set.
  void ApplySupportedSchemes(const std::vector<std::string>& supportedSchemes);

  void OnEngineDeviceChanged(const engine::InputDevice& device, engine::DeviceChange change);
  void OnEngineActionTriggered(const engine::actions::InputAction::CallbackContext& context);

 protected:
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  [[nodiscard]] DeviceMetaData BuildRow(const engine::InputDevice& device) const;
  void UpdateInputModules();
  void StopFollowingDevices();

  std::weak_ptr<engine::ScriptedDevice> device_;
};

}  // namespace Roadmoor
