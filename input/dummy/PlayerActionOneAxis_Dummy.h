#pragma once
// PlayerActionOneAxis_Dummy: a player axis whose value is always 0, pressed by one key of the engine's
// keyboard query while enabled; made disabled, and without a key it never reports a press.
#include "input/IPlayerActionOneAxis.h"
#include "input/dummy/DummyAction.h"

namespace Roadmoor {

class PlayerActionOneAxis_Dummy : public DummyAction, public IPlayerActionOneAxis {
 public:
  explicit PlayerActionOneAxis_Dummy(engine::KeyCode cheatKeyCode = engine::KeyCode::None)
      : DummyAction(cheatKeyCode) {}

  [[nodiscard]] float Value() const override { return 0.0f; }
};

}  // namespace Roadmoor
