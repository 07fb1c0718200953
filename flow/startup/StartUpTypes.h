#pragma once

namespace Roadmoor {

// Registers the start-up's types: the boot and start-up components, the splash screens with
// their containers and faders, the main-menu bootstrap and the two scenes' hubs.
void RegisterStartUpTypes();

}  // namespace Roadmoor
