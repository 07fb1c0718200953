#include "vr/OXR_Interactable.h"

#include "interaction/RegisteredInteractable.h"

namespace Roadmoor::VR {

void OXR_Interactable::Awake() {
  if (!Interactable) Interactable = node().GetComponentInParent<RegisteredInteractable>();
}

void OXR_Interactable::OnInteract() {
  if (RegisteredInteractable* interactable = Interactable.Get(); interactable && interactable->IsInteractable())
    interactable->HandleClick();
}

void OXR_Interactable::OnHoverEnter() {
  if (RegisteredInteractable* interactable = Interactable.Get()) interactable->StartHighlight();
}

void OXR_Interactable::OnHoverExit() {
  if (RegisteredInteractable* interactable = Interactable.Get()) interactable->EndHighlight();
}

void OXR_Interactable::Describe(engine::TypeBuilder<OXR_Interactable>& t) {
  t.Field("Interactable", &OXR_Interactable::Interactable);
}

}  // namespace Roadmoor::VR
