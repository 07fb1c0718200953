/*
 * Only the one collider that GetComponent returns is paired; further colliders on the node are
 * left alone.
 */
#include "interaction/behaviours/IgnoreCollider.h"

#include "engine/physics/Physics.h"

namespace Roadmoor {

void IgnoreCollider::Awake() {
  auto* own = GetComponent<engine::Collider>();
  if (!own) return;
  for (const auto& target : TargetColliders)
    if (target) engine::Physics::IgnoreCollision(*own, *target);
}

}  // namespace Roadmoor
