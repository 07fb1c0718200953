#pragma once
// PlayerActionSet_Engine: the player-action set over one action map of the engine's
// input-action system (none when the asset lacks it). Once started with Init it keeps the
// class and style of the device that last triggered one of its map's actions, from the
// engine device layer's row for that device (the all-default row without a layer).
#include <memory>

#include "engine/input/actions/InputActionMap.h"
#include "input/IPlayerActionSet.h"

namespace Roadmoor {

class PlayerActionSet_Engine : public IPlayerActionSet {
 public:
  explicit PlayerActionSet_Engine(std::shared_ptr<engine::actions::InputActionMap> map)
      : wrappedActionMap(std::move(map)) {}
  ~PlayerActionSet_Engine() override { Deinit(); }
  PlayerActionSet_Engine(const PlayerActionSet_Engine&) = delete;
  PlayerActionSet_Engine& operator=(const PlayerActionSet_Engine&) = delete;

  [[nodiscard]] bool IsEnabled() const override { return wrappedActionMap && wrappedActionMap->enabled(); }
  [[nodiscard]] InputDeviceClass LastDeviceClass() const override { return lastDeviceClass; }
  [[nodiscard]] InputDeviceStyle LastDeviceStyle() const override { return lastDeviceStyle; }
  void Init() override;
  void Deinit() override;
  // Enables or disables the wrapped engine action; none is refused with
  // NotSupportedException, an action of another family with std::bad_cast.
  void EnablePlayerAction(IPlayerAction* playerAction, bool state) override;
  void ClearInputState(IPlayerAction*) override {}
  void ClearAllInputState() override {}

  // Every action of the map, in the map's order.
  void EnableAllPlayerActions(bool state);

  std::shared_ptr<engine::actions::InputActionMap> wrappedActionMap;
  bool wasEnabledDuringFocusLoss = false;  // kept by the device layer

 private:
  void OnEngineActionTriggered(const engine::actions::InputAction::CallbackContext& context);

  InputDeviceClass lastDeviceClass = InputDeviceClass::Unknown;
  InputDeviceStyle lastDeviceStyle = InputDeviceStyle::Unknown;
};

}  // namespace Roadmoor
