/*
 * Brings two input routes to one puzzle piece: the toolkit's interactor callbacks and the
 * OnInteract and OnHover methods. The toolkit asks IsHoverableBy and IsSelectableBy, which share
 * IsUsable, so its callbacks do not test again. The other route tests the piece's interactable
 * flag itself and does not look at the input manager. Both end in the selectable's onClicked or in
 * SetHighlighted.
 */
#include "vr/OXRZetoSelectableElement.h"

#include "engine/core/Node.h"
#include "engine/render/HighlightEffect.h"
#include "interaction/highlight/HighlightEffectHelper.h"
#include "puzzles/selection/IZETOHighlightable.h"
#include "puzzles/selection/ZETOInputManager.h"
#include "puzzles/selection/ZETOSelectable.h"
#include "vr/OXR.h"
#include "vr/OXR_TransformToSpace.h"

namespace Roadmoor::VR {

void OXRZetoSelectableElement::Awake() {
  XRBaseInteractable::Awake();
  // Initialize is virtual, so an override that returns false also removes the whole node, not just
  // this component.
  if (!Initialize()) engine::Object::Destroy(&node());
}

bool OXRZetoSelectableElement::Initialize() {
  if (!OXR::enabled) return false;
  ZETOSelectable* s = selectable.Get();
  if (auto* toSpace = node().GetComponent<OXR_TransformToSpace>(); toSpace && s) toSpace->SourceTransform = &s->node();
  // The cast gives null for a missing selectable or one without the highlight interface; hovering
  // then changes no outline, while clicks do not depend on it.
  highlightable_ = dynamic_cast<IZETOHighlightable*>(s);
  if (highlightProfile && highlightable_)
    if (engine::HighlightEffect* outline = highlightable_->OutlineHighlight()) outline->profile = highlightProfile;
  return true;
}

void OXRZetoSelectableElement::Update() {
  if (!disableCollidersWhenNotInteractable) return;
  const ZETOSelectable* s = selectable.Get();
  // A missing selectable counts as not interactable, so the colliders are switched off.
  const bool on = s && s->interactable();
  for (const auto& ref : colliders)
    if (engine::Collider* collider = ref.Get()) collider->SetEnabled(on);
}

bool OXRZetoSelectableElement::IsUsable() const {
  const ZETOSelectable* s = selectable.Get();
  const ZETOInputManager* input = ZETOInputManager::Instance.Get();
  return s && s->interactable() && input && input->selectionActive;
}

bool OXRZetoSelectableElement::IsHoverableBy(const engine::xr::XRBaseInteractor& /*interactor*/) const {
  return IsUsable();
}

bool OXRZetoSelectableElement::IsSelectableBy(const engine::xr::XRBaseInteractor& /*interactor*/) const {
  return IsUsable();
}

void OXRZetoSelectableElement::OnHoverEntered(engine::xr::XRBaseInteractor& interactor) {
  XRBaseInteractable::OnHoverEntered(interactor);
  SetHighlighted(true);
}

void OXRZetoSelectableElement::OnHoverExited(engine::xr::XRBaseInteractor& interactor) {
  XRBaseInteractable::OnHoverExited(interactor);
  SetHighlighted(false);
}

void OXRZetoSelectableElement::OnSelectEntered(engine::xr::XRBaseInteractor& interactor) {
  XRBaseInteractable::OnSelectEntered(interactor);
  if (ZETOSelectable* s = selectable.Get()) s->onClicked.Invoke();
}

void OXRZetoSelectableElement::OnInteract() {
  if (ZETOSelectable* s = selectable.Get(); s && s->interactable()) s->onClicked.Invoke();
}

void OXRZetoSelectableElement::OnHoverEnter() {
  if (const ZETOSelectable* s = selectable.Get(); s && s->interactable()) SetHighlighted(true);
}

// Has no interactable test, unlike OnHoverEnter: a piece that stops being interactable while
// hovered must still lose its outline.
void OXRZetoSelectableElement::OnHoverExit() { SetHighlighted(false); }

void OXRZetoSelectableElement::SetHighlighted(bool on) const {
  // The highlightable is the selectable itself: gone with it.
  if (selectable && highlightable_) HighlightEffectHelper::SetHighlighted(highlightable_->OutlineHighlight(), on);
}

}  // namespace Roadmoor::VR
