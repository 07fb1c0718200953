/*
 * Checks the overlap side of the physics: how deep two shapes intersect and which way they part,
 * which layers ignore each other, and when a trigger reports an overlap. Make() places a
 * default-sized collider on its own node in a headless world. The static Physics calls need such a
 * world to be alive, and ignored layers last no longer than it does. Trigger reports arrive only
 * while the world steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using testing::HeadlessWorld;

enum class Shape { UnitBox, HalfSphere };

// The expected depths rely on the default sizes: a box one unit wide reaches 0.5 from its centre,
// as the sphere does. The returned collider belongs to its node, so it is valid only while the
// world lives.
Collider& Make(HeadlessWorld& world, Shape shape, const Vector3& at, const Vector3& degrees = Vector3(0.0f)) {
  Node& node = world.CreateNode("Shape");
  node.SetPosition(at);
  node.SetRotation(QuaternionEuler(degrees));
  if (shape == Shape::UnitBox) return node.AddComponent<BoxCollider>();
  return node.AddComponent<SphereCollider>();  // radius 0.5
}

TEST(PenetrationTest, DepthAndDirectionSeparateEachPairOfShapes) {
  struct Case {
    std::string name;
    Shape a, b;
    Vector3 atA, atB, turnB;
    bool overlaps;
    // For facing boxes this is the sum of the half widths minus the distance: 0.5 + 0.5 - 0.9 =
    // 0.1. A box turned by 45 degrees reaches half its diagonal, about 0.707, which gives 0.107 at
    // a distance of 1.1.
    float depth;
    Vector3 direction;  // to move a along
  };
  // The sphere centred at 0.4 inside the box has 0.1 to go to the face and then its radius, so
  // 0.6. The one off the corner is 0.4 × √2 = 0.566 from it, more than its radius, though the
  // bounding boxes of the two overlap.
  const std::vector<Case> cases = {
      {"boxes side by side", Shape::UnitBox, Shape::UnitBox, {0, 0, 0}, {0.9f, 0, 0}, {}, true, 0.1f, {-1, 0, 0}},
      {"boxes apart", Shape::UnitBox, Shape::UnitBox, {0, 0, 0}, {1.1f, 0, 0}, {}, false, 0, {}},
      {"a box turned 45 degrees", Shape::UnitBox, Shape::UnitBox, {0, 0, 0}, {1.1f, 0, 0}, {0, 45, 0}, true,
       0.5f + 0.70710678f - 1.1f, {-1, 0, 0}},
      {"spheres", Shape::HalfSphere, Shape::HalfSphere, {0, 0, 0}, {0, 0.8f, 0}, {}, true, 0.2f, {0, -1, 0}},
      {"sphere beside a box", Shape::HalfSphere, Shape::UnitBox, {0, 0, 0.95f}, {0, 0, 0}, {}, true, 0.05f, {0, 0, 1}},
      {"box beside a sphere", Shape::UnitBox, Shape::HalfSphere, {0, 0, 0}, {0, 0, 0.95f}, {}, true, 0.05f, {0, 0, -1}},
      {"sphere centre inside a box", Shape::HalfSphere, Shape::UnitBox, {0.4f, 0, 0}, {0, 0, 0}, {}, true, 0.6f,
       {1, 0, 0}},
      {"sphere off a box corner", Shape::HalfSphere, Shape::UnitBox, {0.9f, 0.9f, 0}, {0, 0, 0}, {}, false, 0, {}},
  };
  for (const Case& c : cases) {
    HeadlessWorld world;
    const Collider& a = Make(world, c.a, c.atA);
    const Collider& b = Make(world, c.b, c.atB, c.turnB);
    Vector3 direction(0.0f);
    // An impossible depth, so that a write on a miss would show.
    float depth = -1.0f;
    const bool overlaps = Physics::ComputePenetration(a, a.node().position(), a.node().rotation(), b,
                                                      b.node().position(), b.node().rotation(), direction, depth);
    // Stops the test on a mismatch, because depth and direction mean nothing without an overlap.
    ASSERT_EQ(overlaps, c.overlaps) << c.name;
    if (!overlaps) {
      EXPECT_EQ(depth, -1.0f) << c.name << ": nothing written";
      continue;
    }
    EXPECT_NEAR(depth, c.depth, 1e-4f) << c.name;
    EXPECT_NEAR(glm::distance(direction, c.direction), 0.0f, 1e-4f) << c.name;
  }
}

TEST(PenetrationTest, TheGivenPosesCountNotTheNodesAndShapelessCollidersNeverOverlap) {
  HeadlessWorld world;
  const Collider& a = Make(world, Shape::UnitBox, {0, 0, 0});
  // The nodes stand 5 apart and do not touch; only the pose passed below, at 4.5, gives an overlap
  // of 1 - 0.5 = 0.5.
  const Collider& b = Make(world, Shape::UnitBox, {5, 0, 0});
  Vector3 direction;
  float depth = 0.0f;
  EXPECT_TRUE(Physics::ComputePenetration(a, {4.5f, 0, 0}, QuaternionIdentity(), b, {5, 0, 0}, QuaternionIdentity(),
                                          direction, depth));
  EXPECT_NEAR(depth, 0.5f, 1e-5f);
  // Both poses below are the origin, so only the lack of a shape can prevent an overlap.
  const Collider& bare = world.CreateNode("Bare").AddComponent<Collider>();
  EXPECT_FALSE(Physics::ComputePenetration(a, {}, QuaternionIdentity(), bare, {}, QuaternionIdentity(), direction,
                                           depth));
}

TEST(PhysicsLayers, TheMatrixIsSymmetricPerWorldAndIgnoresLayersOutOfRange) {
  {
    HeadlessWorld world;
    Physics::IgnoreLayerCollision(13, 5);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 13));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 6));
    Physics::IgnoreLayerCollision(5, 13, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 5));
    Physics::IgnoreLayerCollision(13, 32);
    Physics::IgnoreLayerCollision(-1, 13);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 32));
    // Left ignored on purpose: the next world must not inherit it.
    Physics::IgnoreLayerCollision(13, 13);
  }
  HeadlessWorld next;
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 13)) << "a new world starts with every pair colliding";
}

// Records the colliders reported to a trigger.
struct Reports {
  std::vector<Collider*> seen;
  void Stay(Collider& other) { seen.push_back(&other); }
};

TEST(PhysicsTriggers, OverlapsWithATriggerAndABodyAreReportedInTheFixedStep) {
  HeadlessWorld world;
  Collider& trigger = Make(world, Shape::HalfSphere, {0, 0, 0});
  trigger.isTrigger = true;
  Reports reports;
  trigger.onTriggerStay.Add(Delegate<void(Collider&)>(&reports, &Reports::Stay));
  // The box begins at x = 0.3 and the sphere ends at 0.5, so they overlap from the start.
  Collider& wall = Make(world, Shape::UnitBox, {0.8f, 0, 0});
  Collider& far = Make(world, Shape::UnitBox, {5, 0, 0});
  world.Step();
  EXPECT_TRUE(reports.seen.empty()) << "no rigid body on either side";

  // One body is enough, and it may sit on the trigger's side.
  trigger.node().AddComponent<Rigidbody>();
  world.Step();
  EXPECT_EQ(reports.seen, std::vector<Collider*>{&wall});

  reports.seen.clear();
  wall.node().SetLayer(9);
  Physics::IgnoreLayerCollision(9, 0);
  world.Step();
  EXPECT_TRUE(reports.seen.empty()) << "ignored layers";
  // The layer rule is lifted before the pair is ignored, so each filter is tested alone.
  Physics::IgnoreLayerCollision(9, 0, false);
  Physics::IgnoreCollision(trigger, wall);
  world.Step();
  EXPECT_TRUE(reports.seen.empty()) << "an ignored pair";
  Physics::IgnoreCollision(trigger, wall, false);
  wall.SetEnabled(false);
  // Its lower face is now at y = 0.2, inside the sphere, while the disabled wall must drop out of
  // the reports.
  far.node().SetPosition({0, 0.7f, 0});
  world.Step();
  EXPECT_EQ(reports.seen, std::vector<Collider*>{&far});
}

}  // namespace
}  // namespace engine
