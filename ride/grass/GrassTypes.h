#pragma once
// The grass types that content names ("Roadmoor.ParticleGrassLoader",
// "Roadmoor.PositionCacheTiles", ...); RegisterRideTypes calls it.
namespace Roadmoor {
void RegisterGrassTypes();
}
