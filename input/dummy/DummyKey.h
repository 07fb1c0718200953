#pragma once
// DummyKey: the state every dummy action shares: a key of the engine's own keyboard query,
// read only while enabled (disabled when made); KeyCode::None never reads pressed.
#include "engine/input/Input.h"

namespace Roadmoor {

struct DummyKey {
  engine::KeyCode cheatKeyCode = engine::KeyCode::None;
  bool enabled = false;

  [[nodiscard]] bool Live() const { return enabled && cheatKeyCode != engine::KeyCode::None; }
  [[nodiscard]] bool WasPressed() const { return Live() && engine::Input::GetKeyDown(cheatKeyCode); }
  [[nodiscard]] bool IsPressed() const { return Live() && engine::Input::GetKey(cheatKeyCode); }
  [[nodiscard]] bool WasReleased() const { return Live() && engine::Input::GetKeyUp(cheatKeyCode); }
};

}  // namespace Roadmoor
