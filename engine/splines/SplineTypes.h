#pragma once
// The spline toolkit's types that content names: "engine.splines.Spline",
// "engine.splines.SplineControlPoint", "engine.splines.SplineJunction",
// "engine.splines.SplineFollower" and its two enumerations. Call once at start, like any
// Register...Types().
namespace engine::splines {
void RegisterSplineTypes();
}
