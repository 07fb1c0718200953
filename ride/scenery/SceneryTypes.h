#pragma once
// The ride scenery's types that content names (crows, tumbleweeds, world curvature,
// terrain quality, ground alignment). RegisterRideTypes calls it.
namespace Roadmoor {
void RegisterSceneryTypes();
}
