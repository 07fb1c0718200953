/*
 * Keeps the shared list of enabled interactables and, in each one, how many interactors hover and
 * select it. OnEnable and OnDisable maintain the list, which ray interactors read through
 * registered() before reporting their enters and exits.
 */
#include "engine/xr/interaction/XRBaseInteractable.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine::xr {

namespace {
std::vector<Ref<XRBaseInteractable>>& XRInteractablesRegistered() {
  static std::vector<Ref<XRBaseInteractable>> list;
  return list;
}
}  // namespace

// Drops dead entries first, so callers may use each entry without a null check. The span views the
// shared list itself, and enabling or disabling an interactable changes that list, so don't keep
// it.
std::span<const Ref<XRBaseInteractable>> XRBaseInteractable::registered() {
  auto& list = XRInteractablesRegistered();
  std::erase_if(list, [](const Ref<XRBaseInteractable>& entry) { return !entry; });
  return list;
}

bool XRBaseInteractable::IsHoverableBy(const XRBaseInteractor& /*interactor*/) const { return true; }
bool XRBaseInteractable::IsSelectableBy(const XRBaseInteractor& /*interactor*/) const { return true; }

void XRBaseInteractable::OnHoverEntered(XRBaseInteractor& /*interactor*/) { ++hoverCount_; }
// Counting lets several interactors overlap: with two hovering, one exit leaves 1 and isHovered()
// stays true. An unmatched exit stops at 0.
void XRBaseInteractable::OnHoverExited(XRBaseInteractor& /*interactor*/) { hoverCount_ = std::max(0, hoverCount_ - 1); }
void XRBaseInteractable::OnSelectEntered(XRBaseInteractor& /*interactor*/) { ++selectCount_; }
void XRBaseInteractable::OnSelectExited(XRBaseInteractor& /*interactor*/) {
  selectCount_ = std::max(0, selectCount_ - 1);
}

void XRBaseInteractable::Awake() {
  // Colliders set beforehand replace the search entirely; they are not merged with it.
  if (!colliders.empty()) return;
  for (Collider* collider : node().GetComponentsInChildren<Collider>(true)) colliders.emplace_back(collider);
}

void XRBaseInteractable::OnEnable() { XRInteractablesRegistered().emplace_back(this); }

void XRBaseInteractable::OnDisable() {
  auto& list = XRInteractablesRegistered();
  std::erase_if(list, [this](const Ref<XRBaseInteractable>& entry) { return !entry || entry.Get() == this; });
}

}  // namespace engine::xr
