#pragma once
// InputMiddleware_Devices: the device layer over the gamepad-and-touch library. It starts
// the library's components once the layer may run (Init, over two frames), follows the kind
// of binding that last drove a registered set, and on touch platforms tracks touch use each
// frame (UpdateState): a touch makes the source Touch and switches touch processing on (touch
// into the user interface, drags and taps through the touch-track control, navigation off);
// a device other than touch, in use touchCooldownFrames frames after the last touch, makes
// it Gamepad and switches touch processing off again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/input/devices/BindingSourceKind.h"
#include "engine/input/devices/DevicesInputModule.h"
#include "engine/input/devices/DevicesManager.h"
#include "engine/input/devices/TouchManager.h"
#include "engine/input/devices/TouchTarget.h"
#include "engine/input/devices/TouchTrackControl.h"
#include "input/InputMiddleware.h"
#include "input/devices/PlayerActionSet_Devices.h"
#include "interaction/behaviours/EnforceDisabledComponents.h"

namespace Roadmoor {

class InputMiddleware_Devices : public InputMiddleware {
 public:
  enum class InputDeviceType { None = 0, Touch = 1, Other = 2 };

  // --- set in the editor ---
  engine::Ref<EnforceDisabledComponents> disabledComponents;
  int touchCooldownFrames = 2;

  // --- found when the layer starts ---
  engine::Ref<engine::devices::DevicesManager> devicesManager;
  engine::Ref<engine::devices::TouchManager> touchManager;
  engine::Ref<engine::devices::DevicesInputModule> inputModule;
  engine::Ref<engine::devices::TouchTrackControl> touchTrackControl;

  std::vector<std::shared_ptr<PlayerActionSet_Devices>> playerActionSets;

  // --- touch tracking ---
  int framesSinceLastTouch = 0;
  bool isUsingTouchDeviceInput = false;
  bool isUsingOtherDeviceInput = false;
  bool oldIsUsingVirtualGamepad = false;
  bool oldIsUsingRealGamepad = false;
  InputDeviceType lastDeviceInputType = InputDeviceType::None;
  engine::devices::BindingSourceKind lastBindingSource = engine::devices::BindingSourceKind::None;
  // Where drags and taps go while touch processing is on; set by the catalogue.
  engine::devices::AnalogTarget touchDragTarget = engine::devices::AnalogTarget::None;
  engine::devices::ButtonTarget touchTapTarget = engine::devices::ButtonTarget::None;

  // --- navigation ---
  std::shared_ptr<IPlayerActionTwoAxis> navigationMove;
  std::shared_ptr<IPlayerAction> navigationSubmit, navigationCancel;
  // The layer's own unbound actions, which the user-interface module gets while navigation
  // is off, so that it navigates nowhere.
  std::shared_ptr<PlayerActionSet_Devices> navigationActionSet;
  std::shared_ptr<PlayerActionTwoAxis_Devices> dummyNavigationMove;
  std::shared_ptr<PlayerAction_Devices> dummyNavigationSubmit, dummyNavigationCancel;

  // Whether a device other than touch is in use now; false until the catalogue sets it.
  engine::Delegate<bool()> IsNonTouchInputPresent{&AnswerNo};

  // --- the layer's operations ---
  engine::Routine Init() override;
  // Removes every registered set; ends at once.
  engine::Routine Deinit() override;
  void UpdateState() override;
  void AddPlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) override;
  void RemovePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) override;
  void EnablePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet, bool state) override;
  void EnableMouse(bool state) override;
  void EnableTouch(bool state) override;
  void EnableNavigation(bool state) override;
  // Stores the three; a two-axis action and two buttons of this back-end only.
  void SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                            std::shared_ptr<IPlayerAction> submitAction,
                            std::shared_ptr<IPlayerAction> cancelAction) override;
  void EnableInputModules(bool state) override;
  [[nodiscard]] std::vector<std::string> EnumerateAllAttachedDevices() const override;
  void EnablePauseDuringFocusLoss(bool state) override;

  void EnableTouchDrag(bool state);
  void EnableTouchTap(bool state);
  void OnDevicesDeviceAttached(const engine::InputDevice& device);
  void OnBindingSourceTypeChanged(engine::devices::BindingSourceKind kind);
  // Takes the source, lets touch and another device in use at the moment override it (the
  // other device wins), and raises OnLastInputSourceChanged with the result every time.
  void ChangeLastInputSource(Roadmoor::InputSource source);

 protected:
  void OnDestroy() override;

 private:
  static bool AnswerNo() { return false; }
  void SetTouchProcessing(bool on);
};

}  // namespace Roadmoor
