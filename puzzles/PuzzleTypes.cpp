#include "puzzles/PuzzleTypes.h"

#include "puzzles/PuzzlePlaceholderUI.h"

namespace Roadmoor {

void RegisterPuzzleTypes() { ReflectMenuOverlay<PuzzlePlaceholderUI>("Roadmoor.PuzzlePlaceholderUI"); }

}  // namespace Roadmoor
