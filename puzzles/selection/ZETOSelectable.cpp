/*
 * Raises the enable and disable events and projects the pivot into the coordinates that navigation
 * compares. The controller calls Init at its start and renews the projection before each
 * navigation choice.
 */
#include "puzzles/selection/ZETOSelectable.h"

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"

namespace Roadmoor {

void ZETOSelectable::SetInteractable(bool value) {
  if (value) {
    onInteractableEnabled.Invoke();
  } else {
    onInteractableDisabled.Invoke();
  }
  // Stored last, so a listener that asks interactable() during the event still gets the old value.
  _interactable = value;
}

void ZETOSelectable::Init() {
  if (!selectionPivot) selectionPivot = &node();
}

void ZETOSelectable::CalculateViewPortPivot(const engine::Camera* camera) {
  if (!camera) return;
  const engine::Node* pivot = selectionPivot ? selectionPivot.Get() : &node();
  const engine::Vector3 viewport = camera->WorldToViewportPoint(pivot->position());
  viewPortPivot = {viewport.x, viewport.y};
  inViewPort = viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
  const float width = static_cast<float>(engine::Screen::width());
  // At 1920 by 1080 the ratio is 0.5625, so a viewport y of 0.5 becomes 0.28125. Unscaled, angles
  // and distances between pivots would be distorted on a screen that is not square.
  const float ratio = width > 0.0f ? static_cast<float>(engine::Screen::height()) / width : 1.0f;
  selectionPivotPosition = {viewport.x, viewport.y * ratio};
}

}  // namespace Roadmoor
