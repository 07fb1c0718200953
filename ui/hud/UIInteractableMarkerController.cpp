/*
 * Ties one interactable to its marker: Init finds the parts and starts everything transparent,
 * DisplayMarker places the marker and sets its alpha, and Invoke passes a click on to the object.
 * The selected_ flag, changed by ShowPanel and HidePanel, picks the sprite and lets DisplayMarker
 * override the alpha it is given. Init has to come first, because placing, fading and clicking use
 * the references it stores.
 */
#include "ui/hud/UIInteractableMarkerController.h"

#include "engine/core/Node.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/OXR.h"
#include "vr/OXRInteractionContext.h"
#include "vr/OXR_InteractableCanvas.h"
#include "vr/OXR_Utils.h"

namespace Roadmoor::UI {

void UIInteractableMarkerController::Init(RegisteredInteractable& interactable) {
  _interactable = &interactable;
  canvasGroup = GetComponent<engine::CanvasGroup>();
  rectTransform = GetComponent<engine::RectTransform>();
  if (!textController) textController = node().GetComponentInChildren<UIInteractableTextController>(true);
  SetAlpha(0);
  if (textController) textController->Init(interactable);
  if (!VR::OXR::enabled) return;
  xrTransform = node().GetComponentInParent<VR::OXR_InteractableCanvas>();
  // Matches the alpha of 0 set above; DisplayMarker activates the canvas once there is something
  // to show.
  if (xrTransform) xrTransform->node().SetActive(false);
  if (oxrButton) {
    const engine::Delegate<void()> click{this, &UIInteractableMarkerController::Invoke};
    // Removing the listener first keeps a single one when Init runs again; with two, one press
    // would click the object twice.
    oxrButton->onClick.RemoveListener(click);
    oxrButton->onClick.AddListener(click);
  }
}

void UIInteractableMarkerController::DisplayMarker(float alpha, const engine::Vector3& position,
                                                   bool fullAlphaifSelected) {
  // Raised before the canvas test below, so a selected marker given alpha 0 still gets an active
  // canvas.
  if (fullAlphaifSelected && selected_) alpha = 1;
  // A true result means the position has been dealt with there, so the anchored position is set
  // only on false.
  if (VR::OXR_Utils::UIInteractableMarkerController_Display(*this, xrTransform, position)) {
    if (xrTransform) xrTransform->node().SetActive(alpha > 0);
  } else if (rectTransform) {
    rectTransform->SetAnchoredPosition({position.x, position.y});
  }
  SetAlpha(alpha);
}

void UIInteractableMarkerController::Clear() {
  SetAlpha(0);
  if (textController) textController->Clear(true);
}

void UIInteractableMarkerController::ShowPanel(bool displayTextPanel) {
  if (!selected_) {
    if (image) image->sprite = selectedMarker;
    selected_ = true;
  }
  // Outside the guard on purpose of refreshing: a marker that is already selected still gets its
  // interaction text translated again.
  if (textController) textController->Display(displayTextPanel);
}

void UIInteractableMarkerController::HidePanel(bool switchMarker) {
  if (!selected_) return;
  // With switchMarker false the selected sprite stays although the selection ends; the next
  // ShowPanel assigns it again anyway.
  if (switchMarker && image) image->sprite = normalMarker;
  selected_ = false;
  if (textController) textController->Clear(false);
}

void UIInteractableMarkerController::Invoke() {
  RegisteredInteractable* interactable = _interactable.Get();
  if (!interactable) return;
  if (!VR::OXR::enabled) {
    interactable->HandleClick();
    return;
  }
  OXRInteractionContext context;
  // The click carries the pointer of the hand that pressed this node, which the flat path has no
  // need for.
  context.uiPointer = VR::OXR_Utils::GetHandPointerForPressedObject(&node());
  interactable->HandleClick(context);
}

}  // namespace Roadmoor::UI
