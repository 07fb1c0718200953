#pragma once
// PlayerActionTwoAxis_Engine: an engine player action that also reads the action's 2D value.
#include "input/IPlayerActionTwoAxis.h"
#include "input/engine/PlayerAction_Engine.h"

namespace Roadmoor {

class PlayerActionTwoAxis_Engine : public PlayerAction_Engine, public IPlayerActionTwoAxis {
 public:
  using PlayerAction_Engine::PlayerAction_Engine;
  [[nodiscard]] engine::Vector2 Value() const override {
    return wrappedInputAction ? wrappedInputAction->ReadValueVector2() : engine::Vector2(0.0f);
  }
};

}  // namespace Roadmoor
