#pragma once
// IgnoreCollider: at creation (Awake), collisions between its node's collider and each
// listed collider are ignored by physics. Without a collider of its own it does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Roadmoor {

class IgnoreCollider : public engine::Component {
 public:
  // Set in the editor.
  std::vector<engine::Ref<engine::Collider>> TargetColliders;

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
