/*
 * Finds the interactables a ray crosses and turns the changes from one Update to the next into
 * hover and select enters and exits. GetValidTargets gives the sorted candidates; Update compares
 * them with hovered_ and selected_, which carry over between frames. OnDisable ends whatever is
 * still open.
 */
#include "engine/xr/interaction/XRRayInteractor.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"

namespace engine::xr {

void XRRayInteractor::GetValidTargets(std::vector<XRBaseInteractable*>& targets) {
  targets.clear();
  crossed_.clear();
  const Ray ray{node().position(), node().forward()};
  for (const Ref<XRBaseInteractable>& entry : XRBaseInteractable::registered()) {
    XRBaseInteractable* interactable = entry.Get();
    // Infinity stands for no hit. With colliders hit at 4.0 and 2.5, the interactable counts once,
    // at 2.5.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& ref : interactable->colliders) {
      const Collider* collider = ref.Get();
      // The layer is a bit position: layer 3 is tested against 1 << 3, which is 8.
      if (!collider || !collider->isActiveAndEnabled() || !(raycastMask & (1 << collider->node().layer()))) continue;
      RaycastHit hit;
      if (collider->Raycast(ray, maxRaycastDistance, hit)) nearest = std::min(nearest, hit.distance);
    }
    // The second element is the position in crossed_, so two targets at 2.0 become (2.0, 0) and
    // (2.0, 1) and the comparison never gets to the pointers.
    if (nearest <= maxRaycastDistance) crossed_.emplace_back(nearest, crossed_.size(), interactable);
  }
  // Ties keep the order of registration; std::sort needs no buffer of its own.
  std::sort(crossed_.begin(), crossed_.end());
  for (const auto& entry : crossed_) targets.push_back(std::get<2>(entry));
}

void XRRayInteractor::Update() {
  GetValidTargets(targets_);
  // Hover: leave what is no longer a hoverable target, then enter what is new.
  stillHovered_.clear();
  for (const Ref<XRBaseInteractable>& ref : hovered_) {
    XRBaseInteractable* old = ref.Get();
    // A destroyed interactable is dropped without an exit, as there is no object left to tell.
    if (!old) continue;
    if (std::find(targets_.begin(), targets_.end(), old) != targets_.end() && old->IsHoverableBy(*this))
      stillHovered_.emplace_back(old);
    else
      HoverExit(*old);
  }
  // Swapping keeps both buffers' capacity for the next frame.
  hovered_.swap(stillHovered_);
  for (XRBaseInteractable* target : targets_) {
    if (!target->IsHoverableBy(*this)) continue;
    if (std::find(hovered_.begin(), hovered_.end(), Ref<XRBaseInteractable>(target)) != hovered_.end()) continue;
    hovered_.emplace_back(target);
    HoverEnter(*target);
  }
  // Select: hold the first selectable target while the input is held.
  if (XRBaseInteractable* current = selected_.Get()) {
    const bool valid = std::find(targets_.begin(), targets_.end(), current) != targets_.end();
    if (!selectActive || !valid || !current->IsSelectableBy(*this)) {
      // Cleared before the exit call, so selectTarget() is already null inside the callback.
      selected_ = nullptr;
      SelectExit(*current);
    }
  }
  // Runs after the release above, so a lost selection can be replaced within the same Update.
  if (selectActive && !selected_)
    for (XRBaseInteractable* target : targets_)
      if (target->IsSelectableBy(*this)) {
        selected_ = target;
        SelectEnter(*target);
        break;
      }
}

// Open hovers and selections must be closed here, or the targets' counts would stay raised by this
// interactor.
void XRRayInteractor::OnDisable() {
  if (XRBaseInteractable* current = selected_.Get()) SelectExit(*current);
  selected_ = nullptr;
  for (const Ref<XRBaseInteractable>& ref : hovered_)
    if (XRBaseInteractable* old = ref.Get()) HoverExit(*old);
  hovered_.clear();
}

}  // namespace engine::xr
