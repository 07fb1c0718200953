#pragma once

#include "engine/ui/Button.h"

namespace Roadmoor {

// Its listeners are replaced, so a second Init leaves each button with one call.
inline void Wire(engine::Button* button, engine::Delegate<void()> click) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(click));
}

}  // namespace Roadmoor
