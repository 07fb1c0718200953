#pragma once
// The input folder's types that content names. Call once at start, with the other
// Register...Types().
namespace Roadmoor {
void RegisterInputTypes();
}
