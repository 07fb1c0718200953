/*
 * Asks the current world, on creation, to keep this node across loads.
 */
#include "framework/services/DontDestroyOnLeaveLvl.h"

#include "engine/core/World.h"

namespace Tarnwick::ServiceLoader {

void DontDestroyOnLeaveLvl::Awake() { engine::World::Current().KeepAcrossLoads(node()); }

}  // namespace Tarnwick::ServiceLoader
