#pragma once
// The ride root's types that content names: the ride root, the pause model and the game and
// ride configurations. Call once at start, with the other Register...Types().
namespace Roadmoor {
void RegisterRideRootTypes();
}
