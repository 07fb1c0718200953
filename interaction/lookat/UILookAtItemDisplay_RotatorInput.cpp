/*
 * Keeps a pressed flag in step with a trigger's input action through two callbacks. These are
 * bound to this very object, so copies do not inherit the subscription: a copied or assigned
 * record hears nothing until its own Init runs.
 */
#include "interaction/lookat/UILookAtItemDisplay_RotatorInput.h"

namespace Roadmoor {

UILookAtItemDisplay_RotatorInput& UILookAtItemDisplay_RotatorInput::operator=(
    const UILookAtItemDisplay_RotatorInput& other) {
  if (this != &other) {
    Deinit();
    triggerAction = other.triggerAction;
    isTriggerPressed = false;
  }
  return *this;
}

void UILookAtItemDisplay_RotatorInput::Init() {
  Deinit();
  subscribed_ = triggerAction ? triggerAction->action() : nullptr;
  if (!subscribed_) return;
  subscribed_->performed += {this, &UILookAtItemDisplay_RotatorInput::HandleTriggerPressed};
  subscribed_->canceled += {this, &UILookAtItemDisplay_RotatorInput::HandleTriggerReleased};
}

void UILookAtItemDisplay_RotatorInput::Deinit() {
  // An empty subscribed_ means nothing was joined, so Init, assignment and the destructor can all
  // call this without knowing the state.
  if (!subscribed_) return;
  subscribed_->performed -= {this, &UILookAtItemDisplay_RotatorInput::HandleTriggerPressed};
  subscribed_->canceled -= {this, &UILookAtItemDisplay_RotatorInput::HandleTriggerReleased};
  subscribed_.reset();
}

void UILookAtItemDisplay_RotatorInput::HandleTriggerPressed(const engine::actions::InputAction::CallbackContext&) {
  isTriggerPressed = true;
  // The flag is already set here, so listeners of the shared event see this trigger as held.
  if (onRotationStarted.ListenerCount() > 0) onRotationStarted.Invoke();
}

void UILookAtItemDisplay_RotatorInput::HandleTriggerReleased(const engine::actions::InputAction::CallbackContext&) {
  isTriggerPressed = false;
}

}  // namespace Roadmoor
