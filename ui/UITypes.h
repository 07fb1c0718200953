#pragma once
// The user interface's types that content names. Call once at start, with the other
// Register...Types().
namespace Roadmoor::UI {
void RegisterUITypes();
}
