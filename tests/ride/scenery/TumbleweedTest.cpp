/*
 * Checks two tumbleweed behaviours in a headless world that advances 0.125 s per step. One keeps
 * its objects and animator off until a random phase has passed, while a child node spins; the
 * other moves a node and a look-at constraint by small random offsets. The tests that depend on
 * random draws seed the world's source first, and they check ranges rather than exact values.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/LookAtConstraint.h"
#include "ride/scenery/TumbleweedController.h"
#include "ride/scenery/TumbleweedWiggle.h"
#include "tests/ride/scenery/SceneryTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::Vector3;

// The turn between two rotations, in degrees.
float Degrees(const engine::Quaternion& a, const engine::Quaternion& b) {
  return glm::degrees(glm::angle(glm::inverse(a) * b));
}

class TumbleweedTest : public ::testing::Test {
 protected:
  engine::Node& Weed(bool withSpinner) {
    engine::Node& node = w.CreateNode("Weed");
    node.AddComponent<engine::Animator>().SetEnabled(false);
    if (withSpinner) spinner = &w.CreateNode("Spinner", &node).AddComponent<RandomizeRotation>();
    // The null entry makes the controller meet a gap in its list.
    controller = &AddBeforeWaking<TumbleweedController>(node, [&](TumbleweedController& c) { c.goList = {&leaves, nullptr}; });
    return node;
  }

  engine::testing::HeadlessWorld w{{.headlessStep = 0.125}};
  engine::Node& leaves = w.CreateNode("Leaves");
  RandomizeRotation* spinner = nullptr;
  TumbleweedController* controller = nullptr;
};

TEST_F(TumbleweedTest, StartsHiddenAndRollsAfterItsPhase) {
  w.world().random().InitState(11);
  engine::Node& weed = Weed(true);
  w.Step();
  const auto& animator = *weed.GetComponent<engine::Animator>();
  EXPECT_FALSE(leaves.activeSelf());
  EXPECT_FALSE(animator.enabled());
  EXPECT_GE(controller->phase, 0.0f);
  EXPECT_LE(controller->phase, 2.0f);
  EXPECT_GE(animator.speed(), 0.9f);
  EXPECT_LE(animator.speed(), 1.3f);
  const engine::Quaternion before = spinner->node().localRotation();
  w.Step();
  // 100 degrees per second over one step of 0.125 s is 12.5 degrees.
  EXPECT_NEAR(Degrees(before, spinner->node().localRotation()), 100.0f * 0.125f, 1e-3f);
  // The inverse of the old rotation brings the turn into the spinner's own frame, and a zero cross
  // product means its axis is parallel to y, in either direction.
  EXPECT_NEAR(glm::length(glm::cross(glm::axis(glm::inverse(before) * spinner->node().localRotation()), Vector3(0, 1, 0))),
              0.0f, 1e-4f)
      << "about its own up axis";
  w.StepSeconds(controller->phase);
  EXPECT_TRUE(leaves.activeSelf());
  EXPECT_TRUE(animator.enabled());
}

TEST_F(TumbleweedTest, WithoutARandomiserItLogsOnceAndLeavesItsObjects) {
  Weed(false);
  w.Step(30);
  EXPECT_TRUE(leaves.activeSelf());
  EXPECT_EQ(w.log().Matching("Weed").size(), 1u);
}

TEST_F(TumbleweedTest, AWiggleEasesTowardsOffsetsWithinItsRanges) {
  w.world().random().InitState(5);
  engine::Node& parent = w.CreateNode("Parent");
  engine::Node& weed = w.CreateNode("Wiggler", &parent);
  weed.SetLocalPosition(Vector3(10, 0, 0));
  auto& constraint = weed.AddComponent<engine::LookAtConstraint>();
  auto& wiggle = AddBeforeWaking<TumbleweedWiggle>(weed, [&](TumbleweedWiggle& t) {
    t.target = &constraint;
    t.wiggleIntensity = 2.0f;
  });
  // 80 steps cover 10 s, many times the 0.2 s between changes of direction, so the bounds are held
  // against many draws. Offsets are measured from the starting place at x = 10.
  for (int frame = 0; frame < 80; ++frame) {
    w.Step();
    const Vector3 offset = weed.localPosition() - Vector3(10, 0, 0);
    EXPECT_LE(glm::abs(offset.x), 0.2f + 1e-5f);
    EXPECT_LE(glm::abs(constraint.rotationOffset.x), 2.0f + 1e-5f);
  }
  EXPECT_LE(wiggle.secondsToChangeWiggleDirection, 0.2f) << "a new direction every 0.2 s";
  EXPECT_GT(glm::length(constraint.rotationOffset), 0.0f);
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Roadmoor::testing
