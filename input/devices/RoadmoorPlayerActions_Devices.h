#pragma once
// RoadmoorPlayerActions_Devices: the catalogue over the gamepad-and-touch library. Every
// action is made in the master set under its display name, the two-axis ones from their four
// directions, and gets its default bindings per device kind the platform supports. It must
// be paired with InputMiddleware_Devices: FinalizeBindings hands the layer the touch targets,
// the test for non-touch input and the master set.
#include <memory>

#include "engine/input/Controls.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/devices/InputMiddleware_Devices.h"
#include "input/devices/PlayerActionSet_Devices.h"

namespace Roadmoor {

class RoadmoorPlayerActions_Devices : public RoadmoorPlayerActions {
 public:
  // The Siri Remote's controls as the library reports them.
  static constexpr engine::GamepadControl TVOS_BUTTON_PLAY_PAUSE = engine::GamepadControl::Pause;
  static constexpr engine::GamepadControl TVOS_BUTTON_TOUCH = engine::GamepadControl::Action1;
  static constexpr engine::GamepadControl TVOS_BUTTON_MENU = engine::GamepadControl::Action3;
  static constexpr engine::GamepadControl TVOS_AXIS_LEFT = engine::GamepadControl::LeftStickLeft;
  static constexpr engine::GamepadControl TVOS_AXIS_RIGHT = engine::GamepadControl::LeftStickRight;
  static constexpr engine::GamepadControl TVOS_AXIS_UP = engine::GamepadControl::LeftStickUp;
  static constexpr engine::GamepadControl TVOS_AXIS_DOWN = engine::GamepadControl::LeftStickDown;

  RoadmoorPlayerActions_Devices() { masterActionSet = std::make_shared<PlayerActionSet_Devices>(); }

  // The master set as this back-end's, and the service's layer as the devices layer; none
  // otherwise.
  [[nodiscard]] std::shared_ptr<PlayerActionSet_Devices> devicesActionSet() const;
  [[nodiscard]] InputMiddleware_Devices* devicesInputMiddleware() const;

 protected:
  void CreateActions() override;
  // genericSkipAction on every platform: the mouse's buttons, the gamepad's action and
  // system buttons.
  void AddSkipBindings() override;
  void AddMouseBindings() override;
  void AddKeyboardBindings() override;
  void AddGamepadBindings() override;
  void AddTouchBindings() override;
  void AddSiriRemoteBindings() override;
  void AddXRControllerBindings() override {}
  void FinalizeBindings() override;
};

}  // namespace Roadmoor
