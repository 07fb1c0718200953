#pragma once
// ActionSet: a set of actions of the gamepad-and-touch library, made by the program. While
// it lives it takes the state of its actions in frame step 2, after the current world's
// device has been polled (a frame in which no control changed costs nothing), and tracks the
// device and kind of binding that last pressed one of them. Actions outlive their set: once
// the set is gone they read unpressed. It reads the scripted device only: no real hardware.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/devices/BindingSourceKind.h"
#include "engine/input/devices/ButtonAction.h"
#include "engine/input/devices/OneAxisAction.h"
#include "engine/input/devices/TwoAxisAction.h"

namespace engine {
class ScriptedDevice;
}

namespace engine::devices {

class ActionSet {
 public:
  // Follows the current world's device.
  ActionSet();
  ~ActionSet();
  ActionSet(const ActionSet&) = delete;
  ActionSet& operator=(const ActionSet&) = delete;

  std::shared_ptr<ButtonAction> CreateButtonAction(std::string name);
  // Axes read their buttons, so they keep no state of their own.
  std::shared_ptr<OneAxisAction> CreateOneAxisAction(std::shared_ptr<ButtonAction> negative,
                                                     std::shared_ptr<ButtonAction> positive);
  std::shared_ptr<TwoAxisAction> CreateTwoAxisAction(std::shared_ptr<ButtonAction> negativeX,
                                                     std::shared_ptr<ButtonAction> positiveX,
                                                     std::shared_ptr<ButtonAction> negativeY,
                                                     std::shared_ptr<ButtonAction> positiveY);
  [[nodiscard]] const std::vector<std::shared_ptr<ButtonAction>>& actions() const { return buttons_; }

  // A disabled set's actions read unpressed from the next frame on.
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Class and style of the device that last pressed an action (InputDevice's integers).
  [[nodiscard]] int lastDeviceClass() const { return lastDeviceClass_; }
  [[nodiscard]] int lastDeviceStyle() const { return lastDeviceStyle_; }
  [[nodiscard]] BindingSourceKind lastInputType() const { return lastInputType_; }
  // Raised in frame step 2 when an action is pressed through another kind of binding.
  Event<BindingSourceKind> onLastInputTypeChanged{"ActionSet.onLastInputTypeChanged"};

  void ClearInputState();

 private:
  friend class ButtonAction;
  void Update(const ScriptedDevice& device);

  std::weak_ptr<ScriptedDevice> device_;
  std::vector<std::shared_ptr<ButtonAction>> buttons_;
  bool enabled_ = true;
  // Every action's state equals its last one, so an unchanged device changes nothing.
  bool settled_ = true;
  int lastDeviceClass_ = 0, lastDeviceStyle_ = 0;
  BindingSourceKind lastInputType_ = BindingSourceKind::None;
};

}  // namespace engine::devices
