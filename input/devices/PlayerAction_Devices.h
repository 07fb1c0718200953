/*
 * Forwards a button's queries to a shared library action and caches nothing; the set that made it
 * reaches the same action for enabling and default bindings.
 */
#pragma once
// PlayerAction_Devices: a player button over one button action of the gamepad-and-touch
// library, made by PlayerActionSet_Devices.
#include <memory>

#include "engine/input/devices/ButtonAction.h"
#include "input/IPlayerAction.h"

namespace Roadmoor {

class PlayerAction_Devices : public IPlayerAction {
 public:
  // The action must not be null, as no method tests it.
  explicit PlayerAction_Devices(std::shared_ptr<engine::devices::ButtonAction> action)
      : wrappedPlayerAction(std::move(action)) {}

  [[nodiscard]] bool WasPressed() const override { return wrappedPlayerAction->WasPressed(); }
  [[nodiscard]] bool IsPressed() const override { return wrappedPlayerAction->IsPressed(); }
  [[nodiscard]] bool WasReleased() const override { return wrappedPlayerAction->WasReleased(); }
  [[nodiscard]] bool IsEnabled() const override { return wrappedPlayerAction->enabled(); }
  // Counts the library's bindings at each call, unlike the axis wrappers, which always answer
  // false.
  [[nodiscard]] bool HasBindings() const override { return wrappedPlayerAction->bindingCount() > 0; }
  // Not part of the overrides; PlayerActionSet_Devices::ClearInputState casts to this class to
  // reach it.
  void ClearInputState() { wrappedPlayerAction->ClearInputState(); }

  std::shared_ptr<engine::devices::ButtonAction> wrappedPlayerAction;
};

}  // namespace Roadmoor
