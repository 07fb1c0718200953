#pragma once
// PlayerAction_Engine: a player button over one action of the engine's input-action system.
// Its press state comes from the frame numbers of the action's last performed and canceled
// notifications, which arrive in frame step 2, so every reader of a frame sees the same.
// Both numbers start at -1, before any frame, so an action never performed reports nothing.
#include <memory>

#include "engine/input/actions/InputAction.h"
#include "input/IPlayerAction.h"

namespace Roadmoor {

class PlayerAction_Engine : public virtual IPlayerAction {
 public:
  explicit PlayerAction_Engine(std::shared_ptr<engine::actions::InputAction> wrappedInputAction);
  ~PlayerAction_Engine() override;
  PlayerAction_Engine(const PlayerAction_Engine&) = delete;
  PlayerAction_Engine& operator=(const PlayerAction_Engine&) = delete;

  [[nodiscard]] bool WasPressed() const override;
  [[nodiscard]] bool IsPressed() const override { return frameCountWasReleased < frameCountWasPressed; }
  [[nodiscard]] bool WasReleased() const override;
  [[nodiscard]] bool IsEnabled() const override {
    return wrappedInputAction && wrappedInputAction->enabled();
  }
  [[nodiscard]] bool HasBindings() const override {
    return wrappedInputAction && !wrappedInputAction->bindings().empty();
  }
  void ClearInputState() {}

  std::shared_ptr<engine::actions::InputAction> wrappedInputAction;
  int frameCountWasPressed = -1;
  int frameCountWasReleased = -1;

 private:
  void OnPerformed(const engine::actions::InputAction::CallbackContext& context);
  void OnCanceled(const engine::actions::InputAction::CallbackContext& context);
};

}  // namespace Roadmoor
