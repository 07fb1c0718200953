#pragma once
// OXR_GhostHandTrigger: makes its hand ghostly by how deep the hand sinks into scene geometry
// (its intersector's normalised depth), every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "vr/OXR_GhostHand.h"
#include "vr/TriggerIntersector.h"

namespace Roadmoor::VR {

class OXR_GhostHandTrigger : public engine::Component {
 public:
  engine::Ref<OXR_GhostHand> ghostHand;
  engine::Ref<TriggerIntersector> triggerIntersector;

  static void Describe(engine::TypeBuilder<OXR_GhostHandTrigger>& t) {
    t.Field("ghostHand", &OXR_GhostHandTrigger::ghostHand)
        .Field("triggerIntersector", &OXR_GhostHandTrigger::triggerIntersector);
  }

 protected:
  void Update() override {
    if (ghostHand && triggerIntersector)
      ghostHand->SetGhost(triggerIntersector->normalizedIntersectionDistance());
  }
};

}  // namespace Roadmoor::VR
