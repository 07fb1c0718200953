#pragma once
// PlayerActionSet_Devices: the player-action set over one action set of the gamepad-and-touch
// library, made by Init and destroyed by Deinit. It takes only wrappers of its own family;
// anything else, or none, is refused with NotSupportedException.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/devices/ActionSet.h"
#include "input/IPlayerActionSet.h"
#include "input/devices/PlayerActionOneAxis_Devices.h"
#include "input/devices/PlayerActionTwoAxis_Devices.h"
#include "input/devices/PlayerAction_Devices.h"

namespace Roadmoor {

class PlayerActionSet_Devices : public IPlayerActionSet {
 public:
  // The library's set that lets the program create actions in it.
  using WrappedPlayerActionSet = engine::devices::ActionSet;

  [[nodiscard]] bool IsEnabled() const override {
    return wrappedPlayerActionSet && wrappedPlayerActionSet->enabled();
  }
  // The library's last device class when it is 1 to 6, its style when 1 to 22; else Unknown.
  [[nodiscard]] InputDeviceClass LastDeviceClass() const override;
  [[nodiscard]] InputDeviceStyle LastDeviceStyle() const override;
  void Init() override { wrappedPlayerActionSet = std::make_unique<WrappedPlayerActionSet>(); }
  void Deinit() override { wrappedPlayerActionSet.reset(); }
  // A button or one-axis wrapper: its library action; a two-axis wrapper: its four directions.
  void EnablePlayerAction(IPlayerAction* playerAction, bool state) override;
  // Button wrappers only.
  void ClearInputState(IPlayerAction* playerAction) override;
  void ClearAllInputState() override {
    if (wrappedPlayerActionSet) wrappedPlayerActionSet->ClearInputState();
  }

  // Both need the library set, so Init first (program misuse otherwise).
  std::shared_ptr<PlayerAction_Devices> CreatePlayerAction(std::string name);
  std::shared_ptr<PlayerActionTwoAxis_Devices> CreatePlayerActionTwoAxis(
      const PlayerAction_Devices& negativeXAction, const PlayerAction_Devices& positiveXAction,
      const PlayerAction_Devices& negativeYAction, const PlayerAction_Devices& positiveYAction);

  // Each element becomes a default binding of its own, in order. An action that is not a
  // button wrapper takes none; its elements are skipped without a message.
  static void AddBindings(IPlayerAction* playerAction, const std::vector<engine::KeyCode>& bindings);
  static void AddBindings(IPlayerAction* playerAction,
                          const std::vector<engine::devices::KeyCombination>& bindings);
  static void AddBindings(IPlayerAction* playerAction, const std::vector<engine::MouseControl>& bindings);
  static void AddBindings(IPlayerAction* playerAction, const std::vector<engine::GamepadControl>& bindings);

  std::unique_ptr<WrappedPlayerActionSet> wrappedPlayerActionSet;

 private:
  WrappedPlayerActionSet& Wrapped();
};

}  // namespace Roadmoor
