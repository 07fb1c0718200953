#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

TEST(PhysicsTest, IgnoredPairsAreMutualUntilUndoneOrDestroyed) {
  testing::HeadlessWorld world;
  Collider& door = world.CreateWith<Collider>("Door");
  Collider& frame = world.CreateWith<Collider>("Frame");
  Collider& wall = world.CreateWith<Collider>("Wall");

  Physics::IgnoreCollision(door, frame);
  Physics::IgnoreCollision(door, frame);
  EXPECT_TRUE(Physics::GetIgnoreCollision(frame, door));
  EXPECT_FALSE(Physics::GetIgnoreCollision(door, wall));

  Physics::IgnoreCollision(frame, door, false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(door, frame));

  Physics::IgnoreCollision(wall, door);
  Object::Destroy(&wall);
  EXPECT_FALSE(Physics::GetIgnoreCollision(door, wall));
}

}  // namespace
}  // namespace engine
