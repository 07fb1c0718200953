#pragma once
// PlayerActionTwoAxis_Dummy: a player two-axis action whose value is always the zero vector, pressed by one
// key of the engine's keyboard query while enabled; made disabled, and without a key it never reports a
// press.
#include "input/IPlayerActionTwoAxis.h"
#include "input/dummy/DummyAction.h"

namespace Roadmoor {

class PlayerActionTwoAxis_Dummy : public DummyAction, public IPlayerActionTwoAxis {
 public:
  explicit PlayerActionTwoAxis_Dummy(engine::KeyCode cheatKeyCode = engine::KeyCode::None)
      : DummyAction(cheatKeyCode) {}

  [[nodiscard]] engine::Vector2 Value() const override { return engine::Vector2(0.0f); }
};

}  // namespace Roadmoor
