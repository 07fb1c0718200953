#pragma once
// OXRHeadCollisionController: on the head collider; while the player's head is inside scene
// geometry the rig's black box hides the world (one show lock per entry) and interactions
// are muted with the crosshair hidden. With the VR flag off it removes the head's box
// collider, rigid body and itself at creation.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "vr/TriggerIntersector.h"

namespace Roadmoor::VR {

class OXRHeadCollisionController : public engine::Component {
 public:
  engine::Ref<TriggerIntersector> triggerIntersector;
  float fadeDuration = 0.2f;

  static void Describe(engine::TypeBuilder<OXRHeadCollisionController>& t) {
    t.Field("triggerIntersector", &OXRHeadCollisionController::triggerIntersector)
        .Field("fadeDuration", &OXRHeadCollisionController::fadeDuration, 0.2f);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnIsInTriggerChanged(bool isInTrigger);
};

}  // namespace Roadmoor::VR
