#pragma once
// VR_BackpackInventory: the backpack on the rig into which the player tosses items in VR.
// Only its place on the rig exists yet; its sockets and hand triggers come with the
// backpack's own work.
#include "engine/core/Component.h"

namespace Roadmoor {

class VR_BackpackInventory : public engine::Component {};

}  // namespace Roadmoor
