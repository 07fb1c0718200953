/*
 * Puts the overlay on the menu stack in button or countdown mode and takes it off again, with the
 * kept delegate deciding the mode.
 */
#include "puzzles/PuzzlePlaceholderUI.h"

#include "ui/UIManager.h"

namespace Roadmoor {

void PuzzlePlaceholderUI::ShowPuzzleUI(engine::Delegate<void()> onSolve) {
  _onSolve = std::move(onSolve);
  const bool withButton = static_cast<bool>(_onSolve);
  if (auto* button = btnSolve.Get()) button->node().SetActive(withButton);
  if (auto* time = txtTime.Get()) time->node().SetActive(!withButton);
  if (auto* ui = UIManager()) ui->PushMenu(this, false);
}

void PuzzlePlaceholderUI::HidePuzzleUI() {
  auto* ui = UIManager();
  // A cancelled push never reached the stack, so there is nothing to pop.
  if (!ui || ui->CancelPush(this)) return;
  if (ui->TopMenu() == this && !ui->IsPopPending()) ui->PopMenu();
}

void PuzzlePlaceholderUI::Solve() {
  if (_onSolve) _onSolve();
}

}  // namespace Roadmoor
