/*
 * Steps headless worlds and checks how rigid bodies move and what their colliders report. The
 * first half sets forces, drag, constraints and masses and compares the speed or pose after a
 * known number of fixed steps. The second half lets a ReportLog listen to each collider, moves,
 * disables or destroys one of them, steps, and takes the reports heard since the last check. World
 * settings of one fixed step per frame make both halves countable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine {
namespace {

using testing::HeadlessWorld;

// One fixed step per frame, so a test counts steps in frames.
WorldSettings OneFixedStepPerFrame() {
  WorldSettings settings;
  // At 0.02 s a step, Step(50) is one second.
  settings.headlessStep = 0.02;
  return settings;
}

// Pushes its body along its own x axis in every fixed step.
struct BodyPusher : Component {
  Vector3 force{2.0f, 0.0f, 0.0f};
  // The result is used without a null check, so the node must carry a Rigidbody whenever this
  // component is active.
  void FixedUpdate() override { node().GetComponent<Rigidbody>()->AddRelativeForce(force); }
};

TEST(RigidbodyTest, ForcesGravityDragAndConstraintsMoveTheNodeInTheFixedStep) {
  struct Case {
    std::string name;
    bool gravity, kinematic;
    float drag;
    RigidbodyConstraints constraints;
    Vector3 startVelocity, velocity;
  };
  // The body is turned a quarter about y: its own x axis is the world's -z.
  const float decayed = std::pow(0.98f, 50.0f);
  // Drag 1 leaves 1 - 0.02 = 0.98 of the speed after each step, about 0.364 after fifty.
  const std::vector<Case> cases = {
      {"a force of 2 on 1 kg for 1 s", false, false, 0.0f, RigidbodyConstraints::None, {}, {0, 0, -2}},
      {"with gravity", true, false, 0.0f, RigidbodyConstraints::None, {}, {0, -9.81f, -2}},
      {"kinematic", true, true, 0.0f, RigidbodyConstraints::None, {1, 0, 0}, {1, 0, 0}},
      {"frozen along z", true, false, 0.0f, RigidbodyConstraints::FreezePositionZ, {}, {0, -9.81f, 0}},
      {"drag alone", false, false, 1.0f, RigidbodyConstraints::None, {0, 1, 0}, {0, decayed, 0}},
  };
  for (const Case& c : cases) {
    HeadlessWorld world(OneFixedStepPerFrame());
    Node& node = world.CreateNode("Glider");
    node.SetLocalEulerAngles({0, 90, 0});
    auto& body = node.AddComponent<Rigidbody>();
    // Off during the warm-up step, so that no fall has built up when the case begins.
    body.useGravity = false;
    auto& pusher = node.AddComponent<BodyPusher>();
    world.Step();  // the pusher starts: from the next step on it pushes in every one
    body.useGravity = c.gravity;
    body.isKinematic = c.kinematic;
    body.drag = c.drag;
    body.constraints = c.constraints;
    // Set after the warm-up step, so the case starts from exactly this velocity.
    body.velocity = c.startVelocity;
    if (c.name == "drag alone") pusher.force = Vector3(0.0f);
    world.Step(50);
    EXPECT_NEAR(glm::distance(body.velocity, c.velocity), 0.0f, 1e-3f) << c.name;
    // A kinematic body keeps the velocity it was given but is not moved by it.
    if (c.kinematic) {
      EXPECT_EQ(node.position(), Vector3(0.0f)) << c.name;
    }
    if (c.name == "a force of 2 on 1 kg for 1 s") {  // each step moves by its new velocity
      // Speed grows by 2 × 0.02 = 0.04 a step, so step n moves n × 0.04 × 0.02 = 0.0008n. The
      // steps 1 to 50 add up to 1275, which gives 1.02 units.
      EXPECT_NEAR(glm::distance(node.position(), Vector3(0, 0, -0.0008f * 1275.0f)), 0.0f, 1e-4f);
    }
    if (c.constraints == RigidbodyConstraints::FreezePositionZ) {
      EXPECT_EQ(node.position().z, 0.0f) << c.name;
    }
  }
}

TEST(RigidbodyTest, AngularVelocityTurnsTheNodeAndSwitchedOffBodiesStayPut) {
  HeadlessWorld world(OneFixedStepPerFrame());
  auto& spinner = world.CreateWith<Rigidbody>("Spinner");
  spinner.useGravity = false;
  // Half of pi per second, for one second, is a quarter turn about y and takes forward from z to
  // x.
  spinner.angularVelocity = {0, std::acos(-1.0f) / 2.0f, 0};
  auto& idle = world.CreateWith<Rigidbody>("Idle");
  idle.velocity = {1, 0, 0};
  // If it were active, its velocity would carry it 1 unit in the same time.
  idle.node().SetActive(false);
  world.Step(50);
  EXPECT_NEAR(glm::distance(spinner.node().forward(), Vector3(1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(idle.node().position(), Vector3(0.0f));
}

TEST(RigidbodyTest, BadMassesCountAsOneAndBadForcesAreDroppedEachWithOneError) {
  for (const float mass : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    HeadlessWorld world(OneFixedStepPerFrame());
    auto& body = world.CreateWith<Rigidbody>("Kite");
    body.useGravity = false;
    body.mass = mass;
    body.node().AddComponent<BodyPusher>();
    world.Step(51);  // 50 pushes: none before the pusher starts
    // Fifty pushes of 2 × 0.02 on a mass of 1 give 2, so the bad mass was replaced by one.
    EXPECT_NEAR(body.velocity.x, 2.0f, 1e-3f) << mass;
    // The bad mass is met in every step but logged once.
    EXPECT_EQ(world.log().Count(LogLevel::Error), 1) << mass;
    EXPECT_TRUE(world.log().Contains("Kite")) << mass;
  }
  HeadlessWorld world(OneFixedStepPerFrame());
  auto& body = world.CreateWith<Rigidbody>("Kite");
  body.useGravity = false;
  // Neither value may enter the force sum, where it would spoil the finite force added after it.
  body.AddRelativeForce({std::numeric_limits<float>::infinity(), 0, 0});
  body.AddRelativeForce({0, std::numeric_limits<float>::quiet_NaN(), 0});
  body.AddRelativeForce({1, 0, 0});
  world.Step();
  EXPECT_NEAR(body.velocity.x, 0.02f, 1e-6f) << "the finite force is kept";
  EXPECT_EQ(world.log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("Kite"));
}

// What one collider heard, in order: "enter Wall", "stay Wall", "exit Wall", "hit Wall".
struct ReportLog {
  std::vector<std::string> heard;
  // The delegates keep a pointer to this log, so it must stay in place for as long as the collider
  // can report.
  void Listen(Collider& collider) {
    collider.onTriggerEnter.Add(Delegate<void(Collider&)>(this, &ReportLog::Enter));
    collider.onTriggerStay.Add(Delegate<void(Collider&)>(this, &ReportLog::Stay));
    collider.onTriggerExit.Add(Delegate<void(Collider&)>(this, &ReportLog::Exit));
    collider.onCollisionEnter.Add(Delegate<void(Collider&)>(this, &ReportLog::Hit));
  }
  void Enter(Collider& other) { heard.push_back("enter " + other.node().name()); }
  void Stay(Collider& other) { heard.push_back("stay " + other.node().name()); }
  void Exit(Collider& other) { heard.push_back("exit " + other.node().name()); }
  void Hit(Collider& other) { heard.push_back("hit " + other.node().name()); }
  // Empties the list as it returns it, so each check sees only what was heard since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

using Heard = std::vector<std::string>;

class PhysicsReportsTest : public ::testing::Test {
 protected:
  SphereCollider& Sphere(const std::string& name, Vector3 at, bool trigger, bool body) {
    auto& sphere = world.CreateWith<SphereCollider>(name);
    sphere.node().SetPosition(at);
    sphere.isTrigger = trigger;
    // Without gravity a sphere moves only when the test moves it or gives it a velocity.
    if (body) sphere.node().AddComponent<Rigidbody>().useGravity = false;
    return sphere;
  }
  // Declared before the world: the world's teardown may still report to them.
  ReportLog triggerLog, otherLog;
  HeadlessWorld world{OneFixedStepPerFrame()};
};

TEST_F(PhysicsReportsTest, APairReportsEnterOnceStayEachStepAndExitOnce) {
  SphereCollider& trigger = Sphere("Trigger", {0, 0, 0}, true, false);
  // Two radii of 0.5 touch at a distance of 1, so 3 is well apart and the 0.5 used later overlaps.
  SphereCollider& glider = Sphere("Glider", {3, 0, 0}, false, true);
  triggerLog.Listen(trigger);
  otherLog.Listen(glider);
  world.Step();
  EXPECT_TRUE(triggerLog.Take().empty());

  glider.node().SetPosition({0.5f, 0, 0});
  world.Step();
  EXPECT_EQ(triggerLog.Take(), (Heard{"enter Glider", "stay Glider"}));
  EXPECT_EQ(otherLog.Take(), (Heard{"enter Trigger", "stay Trigger"}));
  world.Step(2);
  EXPECT_EQ(triggerLog.Take(), (Heard{"stay Glider", "stay Glider"}));
  // Discards the glider's two stays, so that its next check holds the exit alone.
  otherLog.Take();

  // Carried out by its own velocity within the step.
  glider.node().GetComponent<Rigidbody>()->velocity = {100, 0, 0};
  // The first step moves the glider by 100 × 0.02 = 2, from 0.5 to 2.5. That step yields the exit
  // and no stay, and the second step must add nothing.
  world.Step(2);
  EXPECT_EQ(triggerLog.Take(), (Heard{"exit Glider"}));
  EXPECT_EQ(otherLog.Take(), (Heard{"exit Trigger"}));
}

TEST_F(PhysicsReportsTest, ASwitchedOffPartyEndsThePairForBothAndADestroyedOneForItsPartnerAtOnce) {
  SphereCollider& trigger = Sphere("Trigger", {0, 0, 0}, true, false);
  SphereCollider& glider = Sphere("Glider", {0.5f, 0, 0}, false, true);
  triggerLog.Listen(trigger);
  otherLog.Listen(glider);
  world.Step();
  triggerLog.Take();
  otherLog.Take();

  glider.SetEnabled(false);
  world.Step(2);
  EXPECT_EQ(triggerLog.Take(), (Heard{"exit Glider"}));
  EXPECT_EQ(otherLog.Take(), (Heard{"exit Trigger"})) << "the switched-off party hears it too";
  glider.SetEnabled(true);
  world.Step();
  // Switching on again begins a new pair, with its own enter.
  EXPECT_EQ(triggerLog.Take(), (Heard{"enter Glider", "stay Glider"}));

  Object::Destroy(&glider.node());
  // No step in between: the partner hears the exit during the destroy call itself.
  EXPECT_EQ(triggerLog.Take(), (Heard{"exit Glider"}));
  world.Step(2);
  EXPECT_TRUE(triggerLog.Take().empty()) << "one exit only";
}

TEST_F(PhysicsReportsTest, SolidsWithABodyReportCollisionEnterOnceWhenTheyStartToOverlap) {
  SphereCollider& rock = Sphere("Rock", {0, 0, 0}, false, false);
  SphereCollider& item = Sphere("Item", {3, 0, 0}, false, true);
  // The child has no body of its own and counts as part of its parent's.
  SphereCollider& item2 = world.CreateNode("Item2", &item.node()).AddComponent<SphereCollider>();
  Sphere("Post", {-0.5f, 0, 0}, false, false);  // two solids without a body: never reported
  triggerLog.Listen(rock);
  otherLog.Listen(item);
  item2.node().SetLocalPosition({0.3f, 0, 0});  // a part of the same body, overlapping it
  world.Step();
  EXPECT_TRUE(triggerLog.Take().empty());
  EXPECT_TRUE(otherLog.Take().empty()) << "the parts of one body do not collide";

  // The parts now stand 0.6 and 0.9 from the rock, both under the reach of 1, so the rock hears
  // one hit for each. The post is 1.1 from the item and stays out of it.
  item.node().SetPosition({0.6f, 0, 0});
  world.Step(3);
  EXPECT_EQ(triggerLog.Take(), (Heard{"hit Item", "hit Item2"}));
  EXPECT_EQ(otherLog.Take(), (Heard{"hit Rock"}));
  item.node().SetPosition({3, 0, 0});
  // A step while they are apart ends the pair; without it the return would not count as a new hit.
  world.Step();
  item.node().SetPosition({0.6f, 0, 0});
  world.Step();
  EXPECT_EQ(otherLog.Take(), (Heard{"hit Rock"})) << "again after they parted";
}

}  // namespace
}  // namespace engine
