#pragma once
// OneAxisAction: a value from -1 to 1 made of two button actions (negative, positive),
// pressed while either is. A disabled one reads unpressed and zero.
#include <memory>

#include "engine/input/devices/ButtonAction.h"

namespace engine::devices {

class OneAxisAction {
 public:
  OneAxisAction(std::shared_ptr<ButtonAction> negative, std::shared_ptr<ButtonAction> positive)
      : negative_(std::move(negative)), positive_(std::move(positive)) {}

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  [[nodiscard]] bool IsPressed() const {
    return enabled_ && (negative_->IsPressed() || positive_->IsPressed());
  }
  [[nodiscard]] bool WasPressed() const { return IsPressed() && !WasPressedBefore(); }
  [[nodiscard]] bool WasReleased() const { return !IsPressed() && WasPressedBefore(); }
  [[nodiscard]] float Value() const { return enabled_ ? positive_->Value() - negative_->Value() : 0.0f; }
  // Clears both of its buttons.
  void ClearInputState() {
    negative_->ClearInputState();
    positive_->ClearInputState();
  }

  [[nodiscard]] ButtonAction& negative() const { return *negative_; }
  [[nodiscard]] ButtonAction& positive() const { return *positive_; }

 private:
  [[nodiscard]] bool WasPressedBefore() const {
    return enabled_ && (negative_->WasPressedLastFrame() || positive_->WasPressedLastFrame());
  }

  std::shared_ptr<ButtonAction> negative_, positive_;
  bool enabled_ = true;
};

}  // namespace engine::devices
