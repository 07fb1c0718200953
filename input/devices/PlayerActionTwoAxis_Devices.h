#pragma once
// PlayerActionTwoAxis_Devices: a player two-axis action over a two-axis action of the
// gamepad-and-touch library, made of four of its button actions. Enabled only while all
// four directions are.
#include <memory>

#include "engine/input/devices/TwoAxisAction.h"
#include "input/IPlayerActionTwoAxis.h"

namespace Roadmoor {

class PlayerActionTwoAxis_Devices : public IPlayerActionTwoAxis {
 public:
  explicit PlayerActionTwoAxis_Devices(std::shared_ptr<engine::devices::TwoAxisAction> action)
      : wrappedPlayerActionTwoAxis(std::move(action)) {}

  [[nodiscard]] bool WasPressed() const override { return wrappedPlayerActionTwoAxis->WasPressed(); }
  [[nodiscard]] bool IsPressed() const override { return wrappedPlayerActionTwoAxis->IsPressed(); }
  [[nodiscard]] bool WasReleased() const override { return wrappedPlayerActionTwoAxis->WasReleased(); }
  [[nodiscard]] bool IsEnabled() const override {
    const auto& a = *wrappedPlayerActionTwoAxis;
    return a.left().enabled() && a.right().enabled() && a.down().enabled() && a.up().enabled();
  }
  [[nodiscard]] bool HasBindings() const override { return false; }
  [[nodiscard]] engine::Vector2 Value() const override { return wrappedPlayerActionTwoAxis->Value(); }
  void ClearInputState() { wrappedPlayerActionTwoAxis->ClearInputState(); }

  std::shared_ptr<engine::devices::TwoAxisAction> wrappedPlayerActionTwoAxis;
};

}  // namespace Roadmoor
