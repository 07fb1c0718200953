#pragma once
// PlayerActionOneAxis_Engine: an engine player action that also reads the action's float value.
#include "input/IPlayerActionOneAxis.h"
#include "input/engine/PlayerAction_Engine.h"

namespace Roadmoor {

class PlayerActionOneAxis_Engine : public PlayerAction_Engine, public IPlayerActionOneAxis {
 public:
  using PlayerAction_Engine::PlayerAction_Engine;
  [[nodiscard]] float Value() const override {
    return wrappedInputAction ? wrappedInputAction->ReadValueFloat() : 0.0f;
  }
};

}  // namespace Roadmoor
