/*
 * Lets a physics pointer click and highlight a registered interactable by forwarding to it, and
 * switches the collider along with the interactable's local flag. Awake finds the collider and the
 * target, OnEnable and OnDisable join and leave the target's change event, and MirrorInteractable
 * applies each reported value.
 */
#include "vr/OXR_Interactable.h"

#include "interaction/RegisteredInteractable.h"

namespace Roadmoor::VR {

void OXR_Interactable::Awake() {
  collider_ = node().GetComponent<engine::Collider>();
  if (!Interactable) Interactable = node().GetComponentInParent<RegisteredInteractable>();
  // The change event is joined only in OnEnable, so the starting value is copied here.
  if (const RegisteredInteractable* interactable = Interactable.Get())
    MirrorInteractable(interactable->_localIsInteractable);
}

void OXR_Interactable::OnEnable() {
  listened_ = Interactable;
  if (RegisteredInteractable* interactable = listened_.Get())
    interactable->onLocalIsInteractableChanged += {this, &OXR_Interactable::MirrorInteractable};
}

void OXR_Interactable::OnDisable() {
  if (RegisteredInteractable* interactable = listened_.Get())
    interactable->onLocalIsInteractableChanged -= {this, &OXR_Interactable::MirrorInteractable};
  listened_ = nullptr;
}

void OXR_Interactable::MirrorInteractable(bool isInteractable) {
  if (engine::Collider* collider = collider_.Get()) collider->SetEnabled(isInteractable);
}

void OXR_Interactable::OnInteract() {
  // The collider follows _localIsInteractable while a click depends on IsInteractable(), so a hit
  // alone is not enough.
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
