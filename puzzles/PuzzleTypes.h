#pragma once
// The puzzles' types that content names. Call once at start, with the other
// Register...Types().
namespace Roadmoor {
void RegisterPuzzleTypes();
}
