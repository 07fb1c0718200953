#include "vr/OXRZetoSelectableElement.h"

#include "engine/core/Node.h"
#include "interaction/highlight/HighlightEffectHelper.h"
#include "puzzles/selection/IZETOHighlightable.h"
#include "puzzles/selection/ZETOSelectable.h"
#include "vr/OXR.h"

namespace Roadmoor::VR {

void OXRZetoSelectableElement::Awake() {
  if (!Initialize()) engine::Object::Destroy(&node());
}

bool OXRZetoSelectableElement::Initialize() {
  if (!OXR::enabled) return false;
  highlightable_ = dynamic_cast<IZETOHighlightable*>(selectable.Get());
  return true;
}

void OXRZetoSelectableElement::OnInteract() {
  if (ZETOSelectable* s = selectable.Get(); s && s->interactable()) s->onClicked.Invoke();
}

void OXRZetoSelectableElement::OnHoverEnter() {
  if (const ZETOSelectable* s = selectable.Get(); s && s->interactable()) SetHighlighted(true);
}

void OXRZetoSelectableElement::OnHoverExit() { SetHighlighted(false); }

void OXRZetoSelectableElement::SetHighlighted(bool on) const {
  // The highlightable is the selectable itself: gone with it.
  if (selectable && highlightable_) HighlightEffectHelper::SetHighlighted(highlightable_->OutlineHighlight(), on);
}

}  // namespace Roadmoor::VR
