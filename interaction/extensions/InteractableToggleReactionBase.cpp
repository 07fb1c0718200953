/*
 * Forwards two interaction events to Show and Hide, which switch the pair's Enabled flags and then
 * raise the editor-wired event. Listening lasts from OnEnable to OnDisable, which detaches through
 * the pointers that OnEnable found.
 */
#include "interaction/extensions/InteractableToggleReactionBase.h"

namespace Roadmoor {

void InteractableToggleReactionBase::OnEnable() {
  interactable = node().GetComponent<RegisteredInteractable>();
  interactionShow = interactionHide = nullptr;
  if (!interactable) return;
  if (interactable->TryGetInteraction(onInteraction, interactionShow))
    Trigger(*interactionShow, waitForOnAnimation).AddListener({this, &InteractableToggleReactionBase::Show});
  if (interactable->TryGetInteraction(offInteraction, interactionHide))
    Trigger(*interactionHide, waitForOffAnimation).AddListener({this, &InteractableToggleReactionBase::Hide});
}

void InteractableToggleReactionBase::OnDisable() {
  // Comes before the interactable check, so onHide fires even when there is no interactable.
  if (hideWhenDisabled) Hide();
  // The interactions live in the interactable: only while it does.
  if (!interactable) return;
  // Trigger picks the event by the wait flag, so the flag must hold the same value as in OnEnable,
  // or the listener is sought on the other event.
  if (interactionShow)
    Trigger(*interactionShow, waitForOnAnimation)
        .RemoveListener({this, &InteractableToggleReactionBase::Show});
  if (interactionHide)
    Trigger(*interactionHide, waitForOffAnimation)
        .RemoveListener({this, &InteractableToggleReactionBase::Hide});
}

void InteractableToggleReactionBase::Show() {
  if (toggleInteractions && interactable) {
    if (interactionShow) interactionShow->Enabled = false;
    if (interactionHide) interactionHide->Enabled = true;
  }
  onShow.Invoke();
}

void InteractableToggleReactionBase::Hide() {
  if (toggleInteractions && interactable) {
    if (interactionShow) interactionShow->Enabled = true;
    if (interactionHide) interactionHide->Enabled = false;
  }
  onHide.Invoke();
}

}  // namespace Roadmoor
