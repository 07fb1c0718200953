#pragma once
// VR_BackpackInventoryVariant: a backpack that only grows and shrinks its sockets when told;
// hands coming near do nothing.
#include "vr/VR_BaseBackpack.h"

namespace Roadmoor {

class VR_BackpackInventoryVariant : public VR_BaseBackpack {};

}  // namespace Roadmoor
