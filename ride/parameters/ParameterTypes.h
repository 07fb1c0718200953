#pragma once
// Registers the animated scene parameters: the animator, its entries and their kinds, and
// the relay.

namespace Roadmoor {

void RegisterParameterTypes();

}  // namespace Roadmoor
