#pragma once
// PlayerActionTwoAxis_Dummy: a player two-axis action whose value is always the zero vector, pressed by one
// key of the engine's keyboard query while enabled; made disabled, and without a key it never reports a
// press.
#include "input/IPlayerActionTwoAxis.h"
#include "input/dummy/DummyKey.h"

namespace Roadmoor {

class PlayerActionTwoAxis_Dummy : public IPlayerActionTwoAxis {
 public:
  explicit PlayerActionTwoAxis_Dummy(engine::KeyCode cheatKeyCode = engine::KeyCode::None)
      : key_{cheatKeyCode} {}

  [[nodiscard]] bool WasPressed() const override { return key_.WasPressed(); }
  [[nodiscard]] bool IsPressed() const override { return key_.IsPressed(); }
  [[nodiscard]] bool WasReleased() const override { return key_.WasReleased(); }
  [[nodiscard]] bool IsEnabled() const override { return key_.enabled; }
  void SetIsEnabled(bool enabled) { key_.enabled = enabled; }
  [[nodiscard]] bool HasBindings() const override { return false; }
  [[nodiscard]] engine::Vector2 Value() const override { return engine::Vector2(0.0f); }
  void ClearInputState() {}

  [[nodiscard]] engine::KeyCode cheatKeyCode() const { return key_.cheatKeyCode; }

 private:
  DummyKey key_;
};

}  // namespace Roadmoor
