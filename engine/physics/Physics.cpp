#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool Lists(const std::vector<Ref<Collider>>& ignored, const Collider& other) {
  return std::any_of(ignored.begin(), ignored.end(),
                     [&](const Ref<Collider>& c) { return c.Get() == &other; });
}

// The colliders that woke, with the world they woke in; each removes itself when destroyed.
struct Registered {
  World* world;
  Collider* collider;
};
std::vector<Registered> colliders;

}  // namespace

void Physics::Add(Collider& collider) { colliders.push_back({World::TryCurrent(), &collider}); }

void Physics::Remove(const Collider& collider) {
  std::erase_if(colliders, [&](const Registered& r) { return r.collider == &collider; });
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
  const Ray ray{origin, direction / length};
  const bool hitTriggers =
      queryTriggerInteraction == QueryTriggerInteraction::Collide ||
      (queryTriggerInteraction == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  World* world = World::TryCurrent();
  bool found = false;
  float nearest = maxDistance;
  for (const Registered& r : colliders) {
    const Collider& collider = *r.collider;
    if (r.world != world || !collider.isActiveAndEnabled()) continue;
    if (collider.isTrigger && !hitTriggers) continue;
    const int layer = collider.node().layer();
    if (layer < 0 || layer >= 32 || !(layerMask & (1 << layer))) continue;
    RaycastHit hit;
    if (collider.Raycast(ray, nearest, hit) && (!found || hit.distance < nearest)) {
      hitInfo = hit;
      nearest = hit.distance;
      found = true;
    }
  }
  return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggerInteraction);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    std::erase_if(self->ignored_, [](const Ref<Collider>& c) { return !c; });
    const bool listed = Lists(self->ignored_, *other);
    if (ignore && !listed) self->ignored_.emplace_back(other);
    if (!ignore && listed) std::erase(self->ignored_, Ref<Collider>(other));
  }
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) { return Lists(a.ignored_, b); }

}  // namespace engine
