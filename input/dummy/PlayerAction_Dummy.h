#pragma once
// PlayerAction_Dummy: a player button, pressed by one key of the engine's
// keyboard query while enabled; made disabled, and without a key it never reports a press.
#include "input/dummy/DummyAction.h"

namespace Roadmoor {

class PlayerAction_Dummy : public DummyAction {
 public:
  explicit PlayerAction_Dummy(engine::KeyCode cheatKeyCode = engine::KeyCode::None)
      : DummyAction(cheatKeyCode) {}
};

}  // namespace Roadmoor
