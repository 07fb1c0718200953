#pragma once
// The interaction types that content names: highlights, scripted movement and the small
// scene behaviours. Call once at start, with the other Register...Types().
namespace Roadmoor {
void RegisterInteractionTypes();
}
