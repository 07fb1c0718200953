/*
 * Measures how far a trigger collider has sunk into the solid colliders it touches. The physics
 * callback only collects colliders in touching_; Update computes the penetration from their
 * current poses, so the depth can change between physics steps while the list stays the same.
 * State changes go through SetInTrigger, the one place that raises the event.
 */
#include "vr/TriggerIntersector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/physics/Physics.h"

namespace Roadmoor::VR {

void TriggerIntersector::Awake() {
  touching_.reserve(INITIAL_CAPACITY);
  collider_ = node().GetComponent<engine::Collider>();
  if (!collider_) {
    // The call is qualified because this class's static Describe hides the inherited one.
    engine::Log::Error(engine::Component::Describe() + " has no collider: it never intersects");
    return;
  }
  collider_->onTriggerStay.Add(engine::Delegate<void(engine::Collider&)>(this, &TriggerIntersector::OnTriggerStay));
}

void TriggerIntersector::OnDestroy() {
  if (collider_)
    collider_->onTriggerStay.Remove(engine::Delegate<void(engine::Collider&)>(this, &TriggerIntersector::OnTriggerStay));
}

void TriggerIntersector::FixedUpdate() { touching_.clear(); }

void TriggerIntersector::OnTriggerStay(engine::Collider& other) {
  if (other.isTrigger || !isActiveAndEnabled()) return;
  const engine::Ref<engine::Collider> ref(&other);
  if (std::find(touching_.begin(), touching_.end(), ref) == touching_.end()) touching_.push_back(ref);
}

void TriggerIntersector::Update() {
  float depth = 0.0f;
  if (const engine::Collider* own = collider_.Get()) {
    const engine::Vector3 position = own->node().position();
    const engine::Quaternion rotation = own->node().rotation();
    for (const auto& other : touching_) {
      if (!other) continue;
      engine::Vector3 direction;
      float distance = 0.0f;
      if (engine::Physics::ComputePenetration(*own, position, rotation, *other, other->node().position(),
                                              other->node().rotation(), direction, distance))
        depth = std::max(depth, distance);
    }
  }
  intersectionDistance_ = depth;
  // With a limit of 0.1, a depth of 0.025 gives 0.25 and 0.3 is clamped to 1. A limit of zero or
  // less cannot be divided by, so any positive depth then counts as 1.
  normalizedIntersectionDistance_ = maxIntersectionDepth > 0.0f ? engine::Clamp01(depth / maxIntersectionDepth)
                                                                : (depth > 0.0f ? 1.0f : 0.0f);
  SetInTrigger(!touching_.empty());
}

void TriggerIntersector::OnDisable() {
  if (!isInTrigger_) return;
  touching_.clear();
  SetInTrigger(false);
}

void TriggerIntersector::SetInTrigger(bool inTrigger) {
  if (inTrigger == isInTrigger_) return;
  // Stored before the event, so a listener that reads isInTrigger() sees the new state.
  isInTrigger_ = inTrigger;
  OnIsInTriggerChanged.Invoke(inTrigger);
}

}  // namespace Roadmoor::VR
