#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"

namespace engine {

void RegisterPhysicsTypes() { Reflect<Collider>("engine.Collider"); }

}  // namespace engine
