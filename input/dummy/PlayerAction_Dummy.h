#pragma once
// PlayerAction_Dummy: a player button, pressed by one key of the engine's
// keyboard query while enabled; made disabled, and without a key it never reports a press.
#include "input/IPlayerAction.h"
#include "input/dummy/DummyKey.h"

namespace Roadmoor {

class PlayerAction_Dummy : public IPlayerAction {
 public:
  explicit PlayerAction_Dummy(engine::KeyCode cheatKeyCode = engine::KeyCode::None) : key_{cheatKeyCode} {}

  [[nodiscard]] bool WasPressed() const override { return key_.WasPressed(); }
  [[nodiscard]] bool IsPressed() const override { return key_.IsPressed(); }
  [[nodiscard]] bool WasReleased() const override { return key_.WasReleased(); }
  [[nodiscard]] bool IsEnabled() const override { return key_.enabled; }
  void SetIsEnabled(bool enabled) { key_.enabled = enabled; }
  [[nodiscard]] bool HasBindings() const override { return false; }
  void ClearInputState() {}

  [[nodiscard]] engine::KeyCode cheatKeyCode() const { return key_.cheatKeyCode; }

 private:
  DummyKey key_;
};

}  // namespace Roadmoor
