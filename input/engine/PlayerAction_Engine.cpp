/*
 * Turns an engine action's notifications into button state by stamping the current frame number,
 * which the queries then compare. A wrapper without an action subscribes to nothing, so its stamps
 * stay at -1.
 */
#include "input/engine/PlayerAction_Engine.h"

#include "engine/core/Time.h"

namespace Roadmoor {

using Callback = engine::actions::InputAction::Callback;

PlayerAction_Engine::PlayerAction_Engine(std::shared_ptr<engine::actions::InputAction> action)
    : wrappedInputAction(std::move(action)) {
  if (!wrappedInputAction) return;
  wrappedInputAction->performed += Callback::Listener(this, &PlayerAction_Engine::OnPerformed);
  wrappedInputAction->canceled += Callback::Listener(this, &PlayerAction_Engine::OnCanceled);
}

// The action is shared and may outlive this wrapper, so its listeners must go first.
PlayerAction_Engine::~PlayerAction_Engine() {
  if (!wrappedInputAction) return;
  wrappedInputAction->performed -= Callback::Listener(this, &PlayerAction_Engine::OnPerformed);
  wrappedInputAction->canceled -= Callback::Listener(this, &PlayerAction_Engine::OnCanceled);
}

bool PlayerAction_Engine::WasPressed() const { return engine::Time::frameCount() == frameCountWasPressed; }
bool PlayerAction_Engine::WasReleased() const { return engine::Time::frameCount() == frameCountWasReleased; }

// Performed in frame 120 and canceled in 135 reads as held from 120 to 134. When both fall in 120,
// WasPressed and WasReleased are true but IsPressed is false, since 120 < 120 fails.
void PlayerAction_Engine::OnPerformed(const engine::actions::InputAction::CallbackContext&) {
  frameCountWasPressed = engine::Time::frameCount();
}

void PlayerAction_Engine::OnCanceled(const engine::actions::InputAction::CallbackContext&) {
  frameCountWasReleased = engine::Time::frameCount();
}

}  // namespace Roadmoor
