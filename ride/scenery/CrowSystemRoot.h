#pragma once
// CrowSystemRoot: the point the crows fly around. It copies the world pose of movingRoot
// (which the world-centre setup puts under the car's proxy) whenever the crow system asks.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class CrowSystemRoot : public engine::Component {
 public:
  engine::Ref<engine::Node> movingRoot;

  // Without movingRoot the root stays where it is.
  void MoveNow() {
    const engine::Node* target = movingRoot.Get();
    if (!target) return;
    node().SetPosition(target->position());
    node().SetRotation(target->rotation());
  }
  void Initialize() { MoveNow(); }
  void OnUpdate() { MoveNow(); }
};

}  // namespace Roadmoor
