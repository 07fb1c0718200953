#pragma once
// PuzzleSystemController: the scene's one entry for starting a puzzle by name. It holds the
// current puzzle (the one started last, kept after it ends) and the caller's finished
// callback of the last start, which runs at most once: when the current puzzle reports
// solved, with its IsPuzzleSolved.
//   TryStartPuzzle  stores the callback, finds the first puzzle registered under the name,
//                   subscribes to its solve, hands a placeholder the overlay, makes it current
//                   and starts it. An unknown name logs "Puzzle '<name>' not found or null!",
//                   drops the callback (the caller finishes by itself) and fails.
// A solve is handled for the puzzle that raised it: its subscription goes, and only the
// current puzzle's solve consumes the callback, so an older puzzle never ends a newer start.
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/updates/SingletonComponent.h"
#include "framework/utility/TryOp.h"

namespace Roadmoor {

class PuzzlePlaceholderUI;
class RegisteredPuzzleSystem;

class PuzzleSystemController : public Tarnwick::Utility::SingletonComponent<PuzzleSystemController> {
 public:
  using FinishedCallback = engine::Delegate<void(bool)>;

  // Set in the editor: the placeholder overlay of the ride's user interface.
  engine::Ref<PuzzlePlaceholderUI> placeholderUI;

  Tarnwick::Utility::TryOp TryStartPuzzle(std::string_view puzzleName, FinishedCallback puzzleFinishedCallback);

  [[nodiscard]] RegisteredPuzzleSystem* CurrentPuzzle() const { return _puzzle.Get(); }
  [[nodiscard]] bool HasPendingCallback() const { return static_cast<bool>(_puzzleFinishedCallback); }

 private:
  void OnPuzzleSolved(RegisteredPuzzleSystem& puzzle);
  engine::Delegate<void()> SolvedListener(RegisteredPuzzleSystem& puzzle);

  FinishedCallback _puzzleFinishedCallback;
  engine::Ref<RegisteredPuzzleSystem> _puzzle;
};

}  // namespace Roadmoor
