#pragma once
// TwoAxisAction: a 2D value made of four button actions: x from left (negative) to right
// (positive), y from down (negative) to up (positive). Pressed while any of the four is.
#include <memory>

#include "engine/core/Math.h"
#include "engine/input/devices/ButtonAction.h"

namespace engine::devices {

class TwoAxisAction {
 public:
  TwoAxisAction(std::shared_ptr<ButtonAction> negativeX, std::shared_ptr<ButtonAction> positiveX,
                std::shared_ptr<ButtonAction> negativeY, std::shared_ptr<ButtonAction> positiveY)
      : left_(std::move(negativeX)),
        right_(std::move(positiveX)),
        down_(std::move(negativeY)),
        up_(std::move(positiveY)) {}

  [[nodiscard]] bool IsPressed() const {
    return left_->IsPressed() || right_->IsPressed() || down_->IsPressed() || up_->IsPressed();
  }
  [[nodiscard]] bool WasPressed() const { return IsPressed() && !WasPressedBefore(); }
  [[nodiscard]] bool WasReleased() const { return !IsPressed() && WasPressedBefore(); }
  [[nodiscard]] Vector2 Value() const {
    return {right_->Value() - left_->Value(), up_->Value() - down_->Value()};
  }
  // Clears its four buttons.
  void ClearInputState() {
    for (ButtonAction* b : {left_.get(), right_.get(), down_.get(), up_.get()}) b->ClearInputState();
  }

  [[nodiscard]] ButtonAction& left() const { return *left_; }
  [[nodiscard]] ButtonAction& right() const { return *right_; }
  [[nodiscard]] ButtonAction& down() const { return *down_; }
  [[nodiscard]] ButtonAction& up() const { return *up_; }

 private:
  [[nodiscard]] bool WasPressedBefore() const {
    return left_->WasPressedLastFrame() || right_->WasPressedLastFrame() || down_->WasPressedLastFrame() ||
           up_->WasPressedLastFrame();
  }

  std::shared_ptr<ButtonAction> left_, right_, down_, up_;
};

}  // namespace engine::devices
