#pragma once
// VR_RigCollisionChanger: switches the hands' collisions with the world off and on (bound to
// events in the editor): the hand layer against every layer but the grabbable one, the hand
// layer itself included. Collisions with the grabbable layer are never touched.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

class VR_RigCollisionChanger : public engine::Component {
 public:
  int handLayer = 13;
  int grabbableLayer = 14;

  void ActivateCollision() { SetHandCollisionsIgnored(false); }
  void DeactivateCollision() { SetHandCollisionsIgnored(true); }

  static void Describe(engine::TypeBuilder<VR_RigCollisionChanger>& t) {
    t.Field("handLayer", &VR_RigCollisionChanger::handLayer, 13)
        .Field("grabbableLayer", &VR_RigCollisionChanger::grabbableLayer, 14)
        .Method("ActivateCollision", &VR_RigCollisionChanger::ActivateCollision)
        .Method("DeactivateCollision", &VR_RigCollisionChanger::DeactivateCollision);
  }

 private:
  void SetHandCollisionsIgnored(bool ignore) const;
};

}  // namespace Roadmoor
