#pragma once
// UILookAtItemDisplay_RotatorInput: one VR controller's grip on the inspected model. Its
// trigger is an action of the engine's input-action system; the callbacks arrive in frame
// step 2, so a press between two updates is seen by the next one. A press raises the shared
// onRotationStarted, so the rotation records the hand's position without turning.
#include <memory>

#include "engine/core/Event.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/actions/InputActionReference.h"

namespace Roadmoor {

class UILookAtItemDisplay_RotatorInput {
 public:
  // Set in the editor.
  std::shared_ptr<engine::actions::InputActionReference> triggerAction;
  // Run time.
  bool isTriggerPressed = false;

  static inline engine::Event<> onRotationStarted{"UILookAtItemDisplay_RotatorInput.onRotationStarted"};

  UILookAtItemDisplay_RotatorInput() = default;
  UILookAtItemDisplay_RotatorInput(const UILookAtItemDisplay_RotatorInput& other)
      : triggerAction(other.triggerAction) {}
  UILookAtItemDisplay_RotatorInput& operator=(const UILookAtItemDisplay_RotatorInput& other);
  // A record leaving the list leaves the trigger's callbacks with it.
  ~UILookAtItemDisplay_RotatorInput() { Deinit(); }

  // Deinit first, so the subscriptions never double; then the trigger's performed and
  // canceled callbacks.
  void Init();
  void Deinit();
  void HandleTriggerPressed(const engine::actions::InputAction::CallbackContext& context);
  void HandleTriggerReleased(const engine::actions::InputAction::CallbackContext& context);

 private:
  // The action subscribed to, so Deinit leaves the one it joined.
  std::shared_ptr<engine::actions::InputAction> subscribed_;
};

}  // namespace Roadmoor
