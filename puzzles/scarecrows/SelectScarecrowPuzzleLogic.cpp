/*
 * Awake starts a routine that waits, then activates the node of one fixed list entry, or logs an
 * error when that entry is missing or null.
 */
#include "puzzles/scarecrows/SelectScarecrowPuzzleLogic.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Roadmoor {

void SelectScarecrowPuzzleLogic::Awake() { StartRoutine(ActivateAfterDelay()); }

engine::Routine SelectScarecrowPuzzleLogic::ActivateAfterDelay() {
  co_await engine::WaitSeconds(DELAY);
  // The size test comes first, so a list of two entries gives null instead of a read past its end.
  RegisteredPuzzleSystem* puzzle = puzzles.size() > SELECTED ? puzzles[SELECTED].Get() : nullptr;
  if (!puzzle) {
    engine::Log::Error("[Scarecrows] SelectScarecrowPuzzleLogic has no third puzzle to activate", this);
    co_return;
  }
  puzzle->node().SetActive(true);
}

}  // namespace Roadmoor
