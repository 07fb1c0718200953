#pragma once
// OXRZetoSelectableElement: the VR side of a close-up puzzle piece, used by the VR pointer.
// At creation it initialises; in the flat game that fails and the element destroys its own
// node (the VR-only copies of the pieces go). It acts only while its selectable is
// interactable: use raises the selectable's onClicked, hover switches its outline.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vr/IPhysicsInteractable.h"

namespace Roadmoor {
class IZETOHighlightable;
class ZETOSelectable;
}  // namespace Roadmoor

namespace Roadmoor::VR {

class OXRZetoSelectableElement : public engine::Component, public IPhysicsInteractable {
 public:
  // Set in the editor.
  engine::Ref<ZETOSelectable> selectable;

  [[nodiscard]] IZETOHighlightable* highlightable() const { return highlightable_; }

  void OnInteract() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;
  // False in the flat game.
  virtual bool Initialize();

 protected:
  void Awake() override;

 private:
  void SetHighlighted(bool on) const;

  IZETOHighlightable* highlightable_ = nullptr;  // the selectable's, on the same node's lifetime
};

// The locked box's drums and bars.
class OXRLockedBoxElement : public OXRZetoSelectableElement {};

}  // namespace Roadmoor::VR
