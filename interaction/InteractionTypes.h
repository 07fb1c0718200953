#pragma once
// The registered scene wrappers and the interactable as scene files place them, with the
// fields an editor sets on them, and the registration scope they choose. Call once at start,
// with the other Register...Types().
namespace Roadmoor {
void RegisterInteractionTypes();
}
