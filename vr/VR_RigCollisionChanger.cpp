/*
 * Sets one ignore flag for handLayer against layers 0 to 31, passing over grabbableLayer.
 */
#include "vr/VR_RigCollisionChanger.h"

#include "engine/physics/Physics.h"

namespace Roadmoor {

void VR_RigCollisionChanger::SetHandCollisionsIgnored(bool ignore) const {
  for (int layer = 0; layer < 32; ++layer)
    if (layer != grabbableLayer) engine::Physics::IgnoreLayerCollision(handLayer, layer, ignore);
}

}  // namespace Roadmoor
