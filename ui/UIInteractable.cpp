/*
 * Passes a record's show and hide requests to its marker and raises the object's hover events.
 * Both are reached through references checked on each call, so a missing object ends the panel
 * calls early, while a missing marker only skips the drawing.
 */
#include "ui/UIInteractable.h"

#include <limits>

#include "interaction/RegisteredInteractable.h"
#include "ui/hud/UIInteractableMarkerController.h"

namespace Roadmoor::UI {

// Infinity keeps a record that was not yet measured out of any finite selection distance.
UIInteractable::UIInteractable(RegisteredInteractable& owner)
    : interactable(&owner),
      interactableTransform(&owner.node()),
      viewportCenterDistance(std::numeric_limits<float>::infinity()) {}

void UIInteractable::ForcePanelVisible(bool visible) {
  if (ForceVisible == visible) return;
  ForceVisible = visible;
  if (visible)
    ShowPanel();
  else
    HidePanel(true);
}

void UIInteractable::ShowPanel() {
  RegisteredInteractable* object = interactable.Get();
  if (!object) return;
  if (auto* marker = markerController.Get()) marker->ShowPanel(object->showInteractableText);
  object->onHover.Invoke();
}

void UIInteractable::HidePanel(bool overrideForceWasSelected) {
  RegisteredInteractable* object = interactable.Get();
  if (!object) return;
  UIInteractableMarkerController* marker = markerController.Get();
  // Read before the marker's HidePanel, so the hover decision rests on the state before closing.
  const bool wasSelected = marker && marker->selected();
  if (marker) marker->HidePanel(object->showInteractableMarker);
  if (wasSelected || overrideForceWasSelected) object->onStoppedHovering.Invoke();
}

void UIInteractable::DisplayMarker(float alpha) {
  if (const engine::Node* at = interactableTransform.Get()) DisplayMarker(alpha, at->position());
}

void UIInteractable::DisplayMarker(float alpha, const engine::Vector3& position) {
  const RegisteredInteractable* object = interactable.Get();
  UIInteractableMarkerController* marker = markerController.Get();
  if (!object || !marker) return;
  // With the marker off and the text on, alpha is 0 and the last argument is true.
  marker->DisplayMarker(object->showInteractableMarker ? alpha : 0, position,
                        object->showInteractableMarker || object->showInteractableText);
}

void UIInteractable::HideMarker() {
  if (auto* marker = markerController.Get()) marker->Clear();
}

}  // namespace Roadmoor::UI
