#pragma once
// PuzzlePlaceholderUI: the overlay menu of a puzzle whose mechanics are not built: a title,
// a description and either the countdown (txtTime) or the solve button (btnSolve, whose
// click content binds to Solve).
//   ShowPuzzleUI(onSolve)  keeps onSolve; the button shows exactly when there is one, the
//                          time label exactly when there is none; pushes the overlay (it
//                          lands after the frame's updates)
//   HidePuzzleUI           takes this overlay off the stack: cancels its push while that is
//                          pending, pops it while it is the top; leaves other menus alone
//   Solve                  calls the kept onSolve, if any
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/MenuOverlayBase.h"

namespace Roadmoor {

class PuzzlePlaceholderUI : public MenuOverlayBase {
 public:
  // Set in the editor.
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Button> btnSolve;

  void ShowPuzzleUI(engine::Delegate<void()> onSolve);
  void HidePuzzleUI();
  void Solve();

 private:
  engine::Delegate<void()> _onSolve;
};

}  // namespace Roadmoor
