#pragma once
// Scenery built in code: a flat ground that counts the rays cast at it, and components
// added with their editor fields set before they wake.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/testing/AddBeforeWaking.h"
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

using engine::testing::AddBeforeWaking;

}  // namespace Roadmoor::testing
