#pragma once
// XRBaseInteractable: a scene object of the XR interaction toolkit that interactors hover
// and select through its colliders (those on its node and below, taken at Awake when none
// were set). It takes part while it is enabled on an active node. Interactors ask
// IsHoverableBy and IsSelectableBy before they enter, and tell it each enter and exit.
// Main thread only.
// What this stand-in cannot do: grab, throw or attach to an interactor.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace engine::xr {

class XRBaseInteractor;

class XRBaseInteractable : public Component {
 public:
  std::vector<Ref<Collider>> colliders;

  [[nodiscard]] virtual bool IsHoverableBy(const XRBaseInteractor& interactor) const;
  [[nodiscard]] virtual bool IsSelectableBy(const XRBaseInteractor& interactor) const;
  [[nodiscard]] bool isHovered() const { return hoverCount_ > 0; }
  [[nodiscard]] bool isSelected() const { return selectCount_ > 0; }

  // The enabled interactables on active nodes, in the order they were enabled.
  [[nodiscard]] static std::span<const Ref<XRBaseInteractable>> registered();

 protected:
  friend class XRBaseInteractor;
  virtual void OnHoverEntered(XRBaseInteractor& interactor);
  virtual void OnHoverExited(XRBaseInteractor& interactor);
  virtual void OnSelectEntered(XRBaseInteractor& interactor);
  virtual void OnSelectExited(XRBaseInteractor& interactor);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int hoverCount_ = 0;
  int selectCount_ = 0;
};

}  // namespace engine::xr
