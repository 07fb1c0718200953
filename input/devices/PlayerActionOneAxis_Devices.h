/*
 * Passes an axis's state queries and value straight to a shared library action, holding no state
 * of its own, so every answer is the library's current one.
 */
#pragma once
// PlayerActionOneAxis_Devices: a player axis over one one-axis action of the gamepad-and-touch
// library.
#include <memory>

#include "engine/input/devices/OneAxisAction.h"
#include "input/IPlayerActionOneAxis.h"

namespace Roadmoor {

class PlayerActionOneAxis_Devices : public IPlayerActionOneAxis {
 public:
  // The action must not be null: the forwarding methods dereference it untested.
  explicit PlayerActionOneAxis_Devices(std::shared_ptr<engine::devices::OneAxisAction> action)
      : wrappedPlayerActionOneAxis(std::move(action)) {}

  [[nodiscard]] bool WasPressed() const override { return wrappedPlayerActionOneAxis->WasPressed(); }
  [[nodiscard]] bool IsPressed() const override { return wrappedPlayerActionOneAxis->IsPressed(); }
  [[nodiscard]] bool WasReleased() const override { return wrappedPlayerActionOneAxis->WasReleased(); }
  [[nodiscard]] bool IsEnabled() const override { return wrappedPlayerActionOneAxis->enabled(); }
  // Fixed answer, not a look at the library, so it cannot tell whether the axis is bound.
  [[nodiscard]] bool HasBindings() const override { return false; }
  [[nodiscard]] float Value() const override { return wrappedPlayerActionOneAxis->Value(); }
  void ClearInputState() { wrappedPlayerActionOneAxis->ClearInputState(); }

  // Public because PlayerActionSet_Devices switches the axis on and off through it.
  std::shared_ptr<engine::devices::OneAxisAction> wrappedPlayerActionOneAxis;
};

}  // namespace Roadmoor
