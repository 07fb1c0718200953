#pragma once
// The ride folder's types that content names. Call once at start, with the other
// Register...Types() (the cars' followers and roads are the spline toolkit's:
// engine::splines::RegisterSplineTypes).
namespace Roadmoor {
void RegisterRideTypes();
}
