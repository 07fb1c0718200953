#pragma once
// OXRZetoSelectableElement: the VR side of a close-up puzzle piece, an interactable of the XR
// interaction toolkit that the VR pointer and the ray interactors use. At creation (after the
// toolkit's set-up) it initialises; in the flat game that fails and the element destroys its
// own node (the VR-only copies of the pieces go). It acts only while its selectable is
// interactable: use raises the selectable's onClicked, hover switches its outline; the
// toolkit hovers and selects it only while the close-up input's selection is active too.
// With disableCollidersWhenNotInteractable its colliders follow the selectable's flag in
// every Update.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/HighlightProfile.h"
#include "engine/xr/interaction/XRBaseInteractable.h"
#include "vr/IPhysicsInteractable.h"

namespace Roadmoor {
class IZETOHighlightable;
class ZETOSelectable;
}  // namespace Roadmoor

namespace Roadmoor::VR {

class OXRZetoSelectableElement : public engine::xr::XRBaseInteractable, public IPhysicsInteractable {
 public:
  // Set in the editor.
  engine::Ref<ZETOSelectable> selectable;
  std::shared_ptr<engine::HighlightProfile> highlightProfile;
  bool disableCollidersWhenNotInteractable = false;

  [[nodiscard]] IZETOHighlightable* highlightable() const { return highlightable_; }

  [[nodiscard]] bool IsHoverableBy(const engine::xr::XRBaseInteractor& interactor) const override;
  [[nodiscard]] bool IsSelectableBy(const engine::xr::XRBaseInteractor& interactor) const override;

  void OnInteract() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;
  // False in the flat game.
  virtual bool Initialize();

 protected:
  void Awake() override;
  void Update() override;
  void OnHoverEntered(engine::xr::XRBaseInteractor& interactor) override;
  void OnHoverExited(engine::xr::XRBaseInteractor& interactor) override;
  void OnSelectEntered(engine::xr::XRBaseInteractor& interactor) override;

 private:
  [[nodiscard]] bool IsUsable() const;
  void SetHighlighted(bool on) const;

  IZETOHighlightable* highlightable_ = nullptr;  // the selectable's, on the same node's lifetime
};

// The locked box's drums and bars.
class OXRLockedBoxElement : public OXRZetoSelectableElement {};

}  // namespace Roadmoor::VR
