#include "puzzles/PuzzleSystemController.h"

#include <string>

#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/utility/SystemActionExtensions.h"
#include "puzzles/PlaceholderPuzzleSystem.h"
#include "puzzles/RegisteredPuzzleSystem.h"

namespace Roadmoor {

using Tarnwick::Utility::TryOp;

TryOp PuzzleSystemController::TryStartPuzzle(std::string_view puzzleName, FinishedCallback puzzleFinishedCallback) {
  _puzzleFinishedCallback = std::move(puzzleFinishedCallback);
  const engine::Ref<RegisteredPuzzleSystem> puzzle = GameManager::FindAsset<RegisteredPuzzleSystem>(puzzleName);
  if (!puzzle) {
    Tarnwick::Dbg::LogError("Puzzle '" + std::string(puzzleName) + "' not found or null!");
    // The caller finishes by itself; a later solve of the previous puzzle must not call it.
    _puzzleFinishedCallback = {};
    return TryOp::Failure;
  }
  puzzle->onPuzzleSolved.AddListener(SolvedListener(*puzzle));
  if (auto* placeholder = dynamic_cast<PlaceholderPuzzleSystem*>(puzzle.Get()))
    placeholder->SetUIReference(placeholderUI.Get());
  _puzzle = puzzle;
  puzzle->StartPuzzleSystem();
  return TryOp::Success;
}

engine::Delegate<void()> PuzzleSystemController::SolvedListener(RegisteredPuzzleSystem& puzzle) {
  // Keyed by the controller: within one puzzle's event that names this controller's
  // subscriptions, and the solve each one hears removes one of them.
  return engine::Delegate<void()>::Keyed(
      this, [self = engine::Ref<PuzzleSystemController>(this), solved = engine::Ref<RegisteredPuzzleSystem>(&puzzle)] {
        if (self && solved) self->OnPuzzleSolved(*solved);
      });
}

void PuzzleSystemController::OnPuzzleSolved(RegisteredPuzzleSystem& puzzle) {
  puzzle.onPuzzleSolved.RemoveListener(SolvedListener(puzzle));
  if (&puzzle != _puzzle.Get()) return;
  Tarnwick::InvokeAndConsume(_puzzleFinishedCallback, puzzle.IsPuzzleSolved());
}

}  // namespace Roadmoor
