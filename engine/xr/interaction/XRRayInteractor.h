#pragma once
// XRBaseInteractor, XRRayInteractor: the XR interaction toolkit's interactors. The ray
// interactor casts from its node along its forward axis in every Update (frame step 4):
// its valid targets are the registered interactables (XRBaseInteractable) with a collider
// on a layer of raycastMask that the ray crosses within maxRaycastDistance, nearest first,
// through GetValidTargets, which a derived interactor may filter. It hovers every valid
// target that is hoverable by it (exit before enter, in list order) and, while
// selectActive, selects the first valid target that is selectable by it until selectActive
// goes off or the target stops being valid and selectable. Main thread only.
// What this stand-in cannot do: bend the ray, snap or attach what it selects, take input.
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/xr/interaction/XRBaseInteractable.h"

namespace engine::xr {

class XRBaseInteractor : public Component {
 protected:
  void HoverEnter(XRBaseInteractable& target) { target.OnHoverEntered(*this); }
  void HoverExit(XRBaseInteractable& target) { target.OnHoverExited(*this); }
  void SelectEnter(XRBaseInteractable& target) { target.OnSelectEntered(*this); }
  void SelectExit(XRBaseInteractable& target) { target.OnSelectExited(*this); }
};

class XRRayInteractor : public XRBaseInteractor {
 public:
  float maxRaycastDistance = 30.0f;
  int raycastMask = ~0;
  // The select input, held.
  bool selectActive = false;

  // Fills targets (emptied first) with the valid targets of the ray, nearest first.
  virtual void GetValidTargets(std::vector<XRBaseInteractable*>& targets);

  [[nodiscard]] const std::vector<Ref<XRBaseInteractable>>& hoverTargets() const { return hovered_; }
  [[nodiscard]] XRBaseInteractable* selectTarget() const { return selected_.Get(); }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  std::vector<XRBaseInteractable*> targets_;
  std::vector<std::tuple<float, std::size_t, XRBaseInteractable*>> crossed_;
  std::vector<Ref<XRBaseInteractable>> hovered_;
  std::vector<Ref<XRBaseInteractable>> stillHovered_;
  Ref<XRBaseInteractable> selected_;
};

}  // namespace engine::xr
