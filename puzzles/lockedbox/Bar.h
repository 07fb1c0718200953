#pragma once
// Bar: the sliding bar of a locked-box set. A click asks the puzzle to slide it
// (TrySlideBar) and makes it the element clicked last; its animator plays the outcome.
#include "engine/core/Ref.h"
#include "puzzles/lockedbox/LockedBoxElement.h"
#include "vr/IPhysicsInteractable.h"

namespace engine {
class Animator;
}

namespace Roadmoor {

class Bar : public LockedBoxElement, public VR::IPhysicsInteractable {
 public:
  // 1-based; set by the puzzle at its start.
  int setNumber = 0;

  // Set in the editor.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Node> selectionPivotBeforeSlide;
  engine::Ref<engine::Node> selectionPivotAfterSlide;

  bool puzzleStarted = false;

  void Initialize() override;
  void OnClick();

  void OnInteract() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;

 private:
  bool clickBound_ = false;
};

}  // namespace Roadmoor
