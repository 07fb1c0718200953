#pragma once
// SetParentAtCreation: at creation (Awake) moves its node under parentTransform keeping its
// world pose (to the scene's root when none is set), then, when asked, zeroes its local
// position and rotation.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class SetParentAtCreation : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::Node> parentTransform;
  bool resetPosRotAfterReparenting = false;

 protected:
  void Awake() override {
    node().SetParent(parentTransform.Get(), true);
    if (!resetPosRotAfterReparenting) return;
    node().SetLocalPosition(engine::Vector3(0.0f));
    node().SetLocalRotation(engine::QuaternionIdentity());
  }
};

}  // namespace Roadmoor
