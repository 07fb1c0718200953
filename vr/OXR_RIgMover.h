#pragma once
// OXR_RIgMover: every frame (Update) carries the rig root with the override camera's parent
// while that camera has an OXR_RigPositionOverride and moveRigToOverrideCams is on; in every
// other case it holds the rig root at the world origin, unturned.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor::VR {

class OXR_RIgMover : public engine::Component {
 public:
  bool moveRigToOverrideCams = false;
  engine::Ref<engine::Node> rigRoot;

  static void Describe(engine::TypeBuilder<OXR_RIgMover>& t) {
    t.Field("moveRigToOverrideCams", &OXR_RIgMover::moveRigToOverrideCams, false)
        .Field("rigRoot", &OXR_RIgMover::rigRoot);
  }

 protected:
  void Update() override;
};

}  // namespace Roadmoor::VR
