#pragma once
// The interaction types that content names: the registered scene wrappers and the interactable
// with the fields an editor sets on them, highlights, scripted movement and the small scene
// behaviours. Call once at start, with the other Register...Types().
namespace Roadmoor {
void RegisterInteractionTypes();
}
