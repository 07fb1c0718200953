/*
 * Covers two queries of the physics: whether a pair of colliders is ignored, and what a ray hits
 * first. The ray tests place boxes or a height field in the fixture's world, cast through the
 * static Physics calls and compare the hit with distances worked out by hand. Layer names are
 * shared state too, so the test that defines one resets them at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Layers.h"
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
  // Ignoring twice and undoing once must leave the pair colliding: the rule is on or off, not
  // counted.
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

namespace engine {
namespace {

class RaycastTest : public ::testing::Test {
 protected:
  // With the default size of 2, a box centred at z = 10 has its front face at z = 9.
  BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size = Vector3(2.0f)) {
    auto& box = world.CreateWith<BoxCollider>(name);
    box.node().SetPosition(position);
    box.size = size;
    return box;
  }
  testing::HeadlessWorld world;
};

TEST_F(RaycastTest, TheNearestShapeOnTheRayIsHitWithItsPointNormalAndNode) {
  // Created first, so the nearer box cannot win just by its place in the creation order.
  Box("Far", {0, 0, 20});
  BoxCollider& near = Box("Near", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 5}, hit));  // any length of direction
  EXPECT_EQ(hit.transform(), &near.node());
  // The direction is 5 long, yet the distance is 9: it is measured in world units, not in lengths
  // of the direction.
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);
  EXPECT_EQ(hit.point, Vector3(0, 0, 9));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 8.9f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
  // A ray that starts inside a box must not report that box; it may still hit "Far" behind it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit) &&
               hit.transform() == &near.node());  // from inside
}

TEST_F(RaycastTest, TurnedAndScaledBoxesAreHitWhereTheyStand) {
  BoxCollider& box = Box("Crate", {0, 0, 10}, Vector3(1.0f));
  // Size 1 times scale 4 gives sides of 4, so the turned box is hit at about 10 - 2.83 = 7.17.
  box.node().SetLocalScale({4, 4, 4});
  box.node().SetLocalEulerAngles({0, 45, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // A corner of the 4 × 4 square faces the ray: 2√2 in front of the centre.
  EXPECT_NEAR(hit.distance, 10.0f - 2.0f * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f);
  // The ray meets an edge, where either adjoining face could supply the normal, so only its length
  // and its facing are checked.
  EXPECT_LT(hit.normal.z, 0.0f);
}

TEST_F(RaycastTest, LayersTriggersAndSwitchedOffCollidersFilterTheHits) {
  LayerMask::Define(9, "Terrain");
  BoxCollider& trigger = Box("Trigger", {0, 0, 5});
  trigger.isTrigger = true;
  BoxCollider& wall = Box("Wall", {0, 0, 10});
  wall.node().SetLayer(9);
  RaycastHit hit;
  struct Case {
    int mask;
    QueryTriggerInteraction triggers;
    const Node* expected;
  };
  // The first two cases differ only in how triggers are treated. In the third, triggers are
  // allowed but the mask drops the one in front, which is not on "Terrain".
  for (const Case c :
       {Case{Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, &trigger.node()},
        Case{Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, &wall.node()},
        Case{LayerMask::GetMask({"Terrain"}), QueryTriggerInteraction::Collide, &wall.node()},
        Case{LayerMask::GetMask({"Water"}), QueryTriggerInteraction::Collide, nullptr}}) {
    const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers);
    // The hit is reused between cases, so its node is read only when this cast found something.
    EXPECT_EQ(found ? hit.transform() : nullptr, c.expected);
  }
  // Two ways to take a collider out: disabling the component and deactivating its node.
  wall.SetEnabled(false);
  trigger.node().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  LayerMask::Reset();
}

TEST_F(RaycastTest, AHeightFieldIsHitOnItsTrianglesFromAnyDirection) {
  auto& ground = world.CreateWith<TerrainCollider>("Ground");
  // The node marks the corner of the field, which therefore spans -10 to 10 along x and z.
  ground.node().SetPosition({-10, 0, -10});
  // Three samples over 20 units make cells 10 wide, so the height at x is x + 10, and 13 at x = 3.
  ground.resolution = {3, 3};
  ground.size = {20, 20};
  // A ramp rising 1 per unit along x: heights 0, 10, 20 in each row.
  ground.heights = {0, 10, 20, 0, 10, 20, 0, 10, 20};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3, 100, 7}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 13.0f, 1e-4f);
  EXPECT_EQ(hit.transform(), &ground.node());
  const Vector3 slope = glm::normalize(Vector3(-1, 1, 0));
  EXPECT_NEAR(glm::dot(hit.normal, slope), 1.0f, 1e-5f);
  // Slanting across several cells, starting outside the field: the ramp y = x + 10 meets
  // the line y = 5 at x = -5.
  ASSERT_TRUE(Physics::Raycast({-30, 5, 3}, {1, 0, 0.1f}, hit));
  EXPECT_NEAR(hit.point.x, -5.0f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({11, 100, 0}, {0, -1, 0}));  // beside the field
  // The surface lies at y = 10 here, 90 below the start and out of reach at 80.
  EXPECT_FALSE(Physics::Raycast({0, 100, 0}, {0, -1, 0}, 80.0f));
  ground.heights.resize(8);  // fewer heights than samples: hit nowhere
  EXPECT_FALSE(Physics::Raycast({3, 100, 7}, {0, -1, 0}));
}

}  // namespace
}  // namespace engine
