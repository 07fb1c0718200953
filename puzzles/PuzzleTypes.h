#pragma once
// The puzzle types that content names.
namespace Roadmoor {

void RegisterPuzzleTypes();

}  // namespace Roadmoor
