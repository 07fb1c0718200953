#pragma once
// PlayerActionOneAxis_Dummy: a player axis whose value is always 0, pressed by one key of the engine's
// keyboard query while enabled; made disabled, and without a key it never reports a press.
#include "input/IPlayerActionOneAxis.h"
#include "input/dummy/DummyKey.h"

namespace Roadmoor {

class PlayerActionOneAxis_Dummy : public IPlayerActionOneAxis {
 public:
  explicit PlayerActionOneAxis_Dummy(engine::KeyCode cheatKeyCode = engine::KeyCode::None)
      : key_{cheatKeyCode} {}

  [[nodiscard]] bool WasPressed() const override { return key_.WasPressed(); }
  [[nodiscard]] bool IsPressed() const override { return key_.IsPressed(); }
  [[nodiscard]] bool WasReleased() const override { return key_.WasReleased(); }
  [[nodiscard]] bool IsEnabled() const override { return key_.enabled; }
  void SetIsEnabled(bool enabled) { key_.enabled = enabled; }
  [[nodiscard]] bool HasBindings() const override { return false; }
  [[nodiscard]] float Value() const override { return 0.0f; }
  void ClearInputState() {}

  [[nodiscard]] engine::KeyCode cheatKeyCode() const { return key_.cheatKeyCode; }

 private:
  DummyKey key_;
};

}  // namespace Roadmoor
