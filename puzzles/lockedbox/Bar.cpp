/*
 * Routes clicks from onClicked and from VR interaction into one OnClick, which hands the decision
 * to the puzzle.
 */
#include "puzzles/lockedbox/Bar.h"

#include "engine/anim/Animator.h"
#include "puzzles/lockedbox/OpenBoxPuzzleSystemV2.h"

namespace Roadmoor {

void Bar::Initialize() {
  puzzleStarted = true;
  // Initialize may run again; a second listener would ask for two slides per click.
  if (clickBound_) return;
  onClicked.AddListener({this, &Bar::OnClick});
  clickBound_ = true;
}

void Bar::OnClick() {
  OpenBoxPuzzleSystemV2* puzzle = puzzleSystem.Get();
  if (!puzzle) return;
  // Set 1 is index 0 for the puzzle.
  puzzle->TrySlideBar(setNumber - 1, animator.Get());
  puzzle->lasClickedElement = this;
}

void Bar::OnInteract() {
  if (MayAct(puzzleStarted)) OnClick();
}

void Bar::OnHoverEnter() {
  if (MayAct(puzzleStarted)) SetOutline(true);
}

// Not gated by MayAct, so an outline lit before the puzzle was solved can still be cleared.
void Bar::OnHoverExit() { SetOutline(false); }

}  // namespace Roadmoor
