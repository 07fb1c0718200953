#pragma once
// DummyAction: what every dummy action is alike in: pressed by one key of the engine's own
// keyboard query while enabled (disabled when made); KeyCode::None never reads pressed, and
// it has no bindings. The button, the axis and the two-axis action add only their value.
#include "engine/input/Input.h"
#include "input/IPlayerAction.h"

namespace Roadmoor {

class DummyAction : public virtual IPlayerAction {
 public:
  explicit DummyAction(engine::KeyCode cheatKeyCode) : cheatKeyCode_(cheatKeyCode) {}

  [[nodiscard]] bool WasPressed() const override {
    return Live() && engine::Input::GetKeyDown(cheatKeyCode_);
  }
  [[nodiscard]] bool IsPressed() const override { return Live() && engine::Input::GetKey(cheatKeyCode_); }
  [[nodiscard]] bool WasReleased() const override { return Live() && engine::Input::GetKeyUp(cheatKeyCode_); }
  [[nodiscard]] bool IsEnabled() const override { return enabled_; }
  void SetIsEnabled(bool enabled) { enabled_ = enabled; }
  [[nodiscard]] bool HasBindings() const override { return false; }
  void ClearInputState() {}

  [[nodiscard]] engine::KeyCode cheatKeyCode() const { return cheatKeyCode_; }

 private:
  [[nodiscard]] bool Live() const { return enabled_ && cheatKeyCode_ != engine::KeyCode::None; }

  engine::KeyCode cheatKeyCode_;
  bool enabled_ = false;
};

}  // namespace Roadmoor
