#pragma once
// The ride's world-centre and development tools that content names. RegisterRideTypes
// calls it.
namespace Roadmoor {
void RegisterRideToolTypes();
}
