#pragma once
// Scenery built in code: a flat ground that counts the rays cast at it, and components
// added with their editor fields set before they wake.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/testing/HeadlessWorld.h"

namespace Roadmoor::testing {

// A horizontal plane at `height` in its node's space, hit from above only.
class CountingGround final : public engine::Collider {
 public:
  float height = 0.0f;
  mutable int rays = 0;

 protected:
  bool RaycastLocal(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                    float& distance, engine::Vector3& localNormal) const override {
    ++rays;
    if (direction.y >= 0.0f || origin.y <= height) return false;
    distance = (origin.y - height) / -direction.y;
    localNormal = engine::Vector3(0.0f, 1.0f, 0.0f);
    return distance <= maxDistance;
  }
};

// Adds T to the node with its editor fields set before it wakes.
template <class T, class Setup>
T& AddAwake(engine::Node& node, Setup&& setup) {
  const bool active = node.activeSelf();
  node.SetActive(false);
  T& component = node.AddComponent<T>();
  setup(component);
  node.SetActive(active);
  return component;
}

}  // namespace Roadmoor::testing
