/*
 * Turns selection and pointer events into one visible state. Each event handler updates its flag
 * and calls EvaluateAndTransition, which derives the state from the flags and hands it to the
 * virtual DoStateTransition. The base version fades the target graphic to the colour that TintFor
 * gives.
 */
#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::OnSelect() {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect() {
  hasSelection_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter() {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit() {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerDown() {
  // The press alone is refused here; OnPointerUp clears the flag regardless, so a control disabled
  // while held does not stay pressed after the release.
  if (!IsInteractable()) return;
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp() {
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  EvaluateAndTransition();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // Being disabled hides the other flags without clearing them, so enabling the control again can
  // show Selected or Highlighted without a new event.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState state) const {
  Color c = colors.normalColor;
  switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  return c * colors.colorMultiplier;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // The flags are already updated when this returns early, so OnEnable can later show the right
  // state from them.
  if (!node().activeInHierarchy() || transition != Transition::ColorTint) return;
  if (auto* graphic = targetGraphic.Get())
    graphic->CrossFadeColor(TintFor(state), instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::EvaluateAndTransition() { DoStateTransition(currentSelectionState(), false); }

}  // namespace engine
