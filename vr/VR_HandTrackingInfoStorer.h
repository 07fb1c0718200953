#pragma once
// VR_HandTrackingInfoStorer: keeps the tracked hands' pointer poses inside the rig: at start
// the root of each hand's pointer-pose node moves under this node, keeping its local pose.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/xr/TrackedHand.h"

namespace Roadmoor::VR {

class VR_HandTrackingInfoStorer : public engine::Component {
 public:
  engine::Ref<engine::xr::TrackedHand> leftHand;
  engine::Ref<engine::xr::TrackedHand> rightHand;

  static void Describe(engine::TypeBuilder<VR_HandTrackingInfoStorer>& t) {
    t.Field("leftHand", &VR_HandTrackingInfoStorer::leftHand)
        .Field("rightHand", &VR_HandTrackingInfoStorer::rightHand);
  }

 protected:
  void Start() override {
    for (const auto* hand : {leftHand.Get(), rightHand.Get()}) {
      engine::Node* root = hand && hand->pointerPose ? &hand->pointerPose->root() : nullptr;
      // A pose already in this node's hierarchy stays: its root cannot go below this node.
      if (root && root != &node().root()) root->SetParent(&node(), false);
    }
  }
};

}  // namespace Roadmoor::VR
