/*
 * Exercises props worked by hand in VR: a car window moved by events or by turning its handle, a
 * box that hands out raisins, a contact sound and a lookup of what each hand holds. Window tests
 * fix the physics step at 0.125 s so that distances can be counted in steps, and put the global
 * value back afterwards. Raisin tests build a hand whose hover collider overlaps the box, then
 * call the box directly. In both groups the world has to be stepped before events or overlaps show
 * up in the state that is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/NodeTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/HandGrabber.h"
#include "engine/xr/XRTypes.h"
#include "tests/interaction/InteractableRide.h"
#include "vr/VR_ContactSoundEmitter.h"
#include "vr/VR_GrabbedItemReferenceHolder.h"
#include "vr/VR_HandInventoryHover.h"
#include "vr/VR_RaisinGrabber.h"
#include "vr/VR_WindowOpener.h"

namespace Roadmoor {
namespace {

using engine::Vector3;
using engine::xr::hands::Grabbable;
using engine::xr::hands::HandGrabber;

// The smallest angle between two orientations, in degrees. The absolute value is there because q
// and -q are the same rotation, and the clamp because rounding can push the dot product just above
// 1, where acos gives NaN.
float WindowAngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
  return glm::degrees(2.0f * std::acos(std::fmin(std::fabs(glm::dot(a, b)), 1.0f)));
}

// The ride's window "Open"/"Close" interactable, a glass closed at the origin and open 0.2 m
// below it turned 10° about x, and its handle. One physics step of 0.125 s per frame, so the
// glass moves 0.0125 m a step.
class WindowOpenerTest : public testing::InteractableRide {
 protected:
  // Interaction 0 is the opening and interaction 1 the closing; the counters show how often each
  // one ran. The closed pose stays at the origin, where the glass starts as well.
  WindowOpenerTest() {
    engine::Time::SetFixedDeltaTime(0.125f);
    Window([this](RegisteredInteractable& w) {
      w._interactions[0].onInteracted.AddListener(engine::Delegate<void()>([this] { ++opens; }));
      w._interactions[1].onInteracted.AddListener(engine::Delegate<void()>([this] { ++closes; }));
    });
    glass = &world.CreateNode("Glass");
    closedPose = &world.CreateNode("Closed");
    openPose = &world.CreateNode("Opened");
    openPose->SetPosition(Vector3{0.0f, -0.2f, 0.0f});
    openPose->SetRotation(engine::QuaternionEuler(Vector3{10.0f, 0.0f, 0.0f}));
  }
  // The step length is global, so later tests would inherit 0.125 s without this.
  ~WindowOpenerTest() override { engine::Time::SetFixedDeltaTime(previousFixedStep); }

  // The fields are filled in through the spawn callback, and one step then runs before the test
  // goes on. A test that needs another starting pose must move the glass or the end poses before
  // calling this. Passing false leaves out the closed pose to provoke the error path.
  VR_WindowOpener& Handle(bool withClosedPose = true) {
    VR_WindowOpener& opener = testing::Spawn<VR_WindowOpener>(world, "Handle", [&](VR_WindowOpener& o) {
      o.window = glass;
      o.windowOpenTransform = openPose;
      if (withClosedPose) o.windowClosedTransform = closedPose;
    });
    world.Step();
    return opener;
  }
  // Compares positions only; the glass may still be turning when this reaches zero.
  float ToOpen() const { return glm::distance(glass->position(), openPose->position()); }
  float ToClosed() const { return glm::distance(glass->position(), closedPose->position()); }

  // Initialised before the constructor body changes the step, so it holds the value to restore.
  float previousFixedStep = engine::Time::fixedDeltaTime();
  engine::Node* glass = nullptr;
  engine::Node* closedPose = nullptr;
  engine::Node* openPose = nullptr;
  int opens = 0;
  int closes = 0;
};

// Signed values: a positive turn drives the glass towards the open pose, a negative one towards
// the closed pose.
struct HandleCase {
  float degreesPerStep;
  float movedTowardsOpen;  // after four steps
};

class WindowHandleTest : public WindowOpenerTest, public ::testing::WithParamInterface<HandleCase> {};

// A turn about x of θ per step gives c = sin θ: 2° stays under 0.04, 3° passes it.
TEST_P(WindowHandleTest, OnlyATurnPastTheThresholdMovesTheWindow) {
  // The glass starts halfway along a 1 m track, 0.5 m from either end, so it can move both ways
  // without arriving and neither interaction runs.
  openPose->SetPosition(Vector3{0.0f, -1.0f, 0.0f});
  glass->SetPosition(Vector3{0.0f, -0.5f, 0.0f});
  VR_WindowOpener& opener = Handle();
  for (int step = 1; step <= 4; ++step) {
    // The angle is absolute and grows by the same amount each frame, so every step sees an equal
    // turn.
    opener.node().SetRotation(engine::QuaternionEuler(Vector3{GetParam().degreesPerStep * step, 0.0f, 0.0f}));
    world.Step();
  }
  // The glass moves along -y when opening. Four steps of 0.0125 m at 3° bring it from -0.5 to
  // -0.55, so this reads 0.05; at 2° it stays at 0.
  EXPECT_NEAR(-glass->position().y - 0.5f, GetParam().movedTowardsOpen, 1e-5f);
  EXPECT_FALSE(opener.IsOpen());
  EXPECT_EQ(opens + closes, 0);
}

INSTANTIATE_TEST_SUITE_P(Turns, WindowHandleTest,
                         ::testing::Values(HandleCase{2.0f, 0.0f}, HandleCase{-2.0f, 0.0f}, HandleCase{3.0f, 0.05f},
                                           HandleCase{-3.0f, -0.05f}));

TEST_F(WindowOpenerTest, OpenEventMovesAtSpeedAndRunsOpenOnceWithinEightCentimetres) {
  VR_WindowOpener& opener = Handle();
  hub->eventSystem.SendEvent("Window.Open");
  world.Step();  // heard
  // Measured after the step that hears the event, so exactly four steps of movement follow: 4 *
  // 0.0125 m = 0.05 m. The angle below is taken from the closed pose instead, so 2.5° also shows
  // that the glass had not turned before this point.
  const float start = ToOpen();
  world.Step(4);
  EXPECT_NEAR(start - ToOpen(), 0.05f, 1e-5f);  // 0.1 m/s for 0.5 s
  EXPECT_NEAR(WindowAngleBetween(glass->rotation(), engine::Quaternion(1, 0, 0, 0)), 2.5f, 1e-2f);  // 5°/s

  int frames = 0;
  // About 0.15 m is left and the event must fire at 0.08 m, which takes a handful of steps. The
  // limit of 40 only keeps a failure from looping forever.
  while (!opener.IsOpen() && frames++ < 40) {
    EXPECT_EQ(opens, 0);
    world.Step();
  }
  ASSERT_TRUE(opener.IsOpen());
  EXPECT_LE(ToOpen(), 0.08f + 1e-5f);
  // The lower bound allows two steps of travel, 0.025 m, past the threshold. Opening any later
  // than that fails.
  EXPECT_GT(ToOpen(), 0.08f - 0.025f);
  // Twenty steps cover 0.25 m and 12.5°, more than is left of either. The window must finish its
  // travel without running the opening again, and then drop its goal.
  world.Step(20);
  EXPECT_EQ(opens, 1);
  EXPECT_LE(ToOpen(), 0.001f);
  EXPECT_EQ(opener.desiredTransform(), nullptr);
}

TEST_F(WindowOpenerTest, CloseEventRunsCloseOnlyOnceTheWindowHasArrived) {
  // Starting at the open pose counts as having opened, with no event sent. That is the single
  // opening counted at the end.
  glass->SetPosition(openPose->position());
  VR_WindowOpener& opener = Handle();
  world.Step();
  ASSERT_TRUE(opener.IsOpen());
  hub->eventSystem.SendEvent("Window.Close");
  int frames = 0;
  // Closing has no early threshold like the 8 cm of opening: the window must count as open for the
  // whole 0.2 m, which is 16 steps.
  while (ToClosed() > 0.001f && frames++ < 40) {
    EXPECT_TRUE(opener.IsOpen());
    EXPECT_EQ(closes, 0);
    world.Step();
  }
  ASSERT_LE(ToClosed(), 0.001f);
  // The closing is allowed one more step after the glass has arrived.
  world.Step();
  EXPECT_FALSE(opener.IsOpen());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(opens, 1);
}

TEST_F(WindowOpenerTest, DestroyedHandleNoLongerHearsTheEvents) {
  VR_WindowOpener& opener = Handle();
  engine::Object::Destroy(&opener.node());
  world.Step();
  hub->eventSystem.SendEvent("Window.Open");
  world.Step(4);  // would read a destroyed handle under the sanitizer
  EXPECT_EQ(glass->position(), Vector3{0.0f});
}

TEST_F(WindowOpenerTest, WithoutAnEndPoseOneErrorAndNothingMoves) {
  // The sink is in place before the handle is spawned, so an error logged on waking is caught too.
  engine::CaptureSink log;
  VR_WindowOpener& opener = Handle(/*withClosedPose=*/false);
  hub->eventSystem.SendEvent("Window.Open");
  for (int step = 1; step <= 4; ++step) {
    // A turn of 5° per step is well past the threshold, so both ways of moving the window are
    // tried. One error in total also means that it is not repeated each frame.
    opener.node().SetRotation(engine::QuaternionEuler(Vector3{5.0f * step, 0.0f, 0.0f}));
    world.Step();
  }
  EXPECT_EQ(glass->position(), Vector3{0.0f});
  EXPECT_EQ(log.Matching("VR_WindowOpener").size(), 1u);
}

TEST_F(WindowOpenerTest, NonFiniteSpeedFallsBackToItsDefaultWithAnError) {
  engine::CaptureSink log;
  VR_WindowOpener& opener = testing::Spawn<VR_WindowOpener>(world, "Handle", [&](VR_WindowOpener& o) {
    o.window = glass;
    o.windowOpenTransform = openPose;
    o.windowClosedTransform = closedPose;
    // NaN would spread into the glass's position on the first move, so the speed is replaced
    // before it is used.
    o.windowMoveSpeed = std::nanf("");
  });
  world.Step();
  EXPECT_EQ(opener.windowMoveSpeed, 0.1f);
  EXPECT_TRUE(log.Contains("windowMoveSpeed is not finite, using 0.1"));
}

// A hand grabber with its hover collider five levels down, as the hands are built, and a
// raisin box (a trigger) the hover collider is inside.
class RaisinBoxTest : public ::testing::Test {
 protected:
  RaisinBoxTest() {
    // The raisin template names its component by type string, so the XR types are registered
    // before it can be instantiated.
    engine::xr::RegisterXRTypes();
    engine::Node* level = &grabber.node();
    // Makes four bones in a chain; the hover node below the last one is the fifth level.
    for (int depth = 1; depth < 5; ++depth) level = &world.CreateNode("Bone" + std::to_string(depth), level);
    engine::Node& hover = world.CreateNode("Hover", level);
    hover.AddComponent<VR_HandInventoryHover>().handGrabber = &grabber;
    hover.AddComponent<engine::SphereCollider>().radius = 0.05f;
    hover.AddComponent<engine::Rigidbody>().isKinematic = true;

    box.node().SetPosition(Vector3{0.0f, 1.0f, 0.0f});
    box.raisinTemplate = std::make_shared<engine::NodeTemplate>(engine::Json::parse(
        R"({"nodes": [{"id": 1, "name": "Raisin", "components": [{"type": "engine.xr.hands.Grabbable"}]}]})"));
    box.node().AddComponent<engine::BoxCollider>().isTrigger = true;
    // Brings the hand, and the hover collider with it, to the box's centre. The steps that follow
    // let the overlap reach the box's list of hovering hands.
    grabber.node().SetPosition(box.node().position());
    world.Step(2);
  }

  // Declared first because the two references below are created from it, and members are
  // initialised in order of declaration.
  engine::testing::HeadlessWorld world;
  HandGrabber& grabber = world.CreateWith<HandGrabber>("RightHand");
  VR_RaisinGrabber& box = world.CreateWith<VR_RaisinGrabber>("RaisinBox");
};

TEST_F(RaisinBoxTest, AFullHandDropsWhatItHeldAndHoldsANewRaisin) {
  auto& apple = world.CreateWith<Grabbable>("Apple");
  grabber.Grab(apple);
  // Without this the checks below could fail only because the overlap was never noticed.
  ASSERT_EQ(box.handsHoveringRaisinBox.size(), 1u);
  box.OnRaisinGrab();
  EXPECT_FALSE(apple.IsHeld());
  ASSERT_NE(grabber.HeldGrabbable(), nullptr);
  engine::Node& raisin = grabber.HeldGrabbable()->node();
  EXPECT_EQ(raisin.name(), "Raisin(Clone)");
  EXPECT_EQ(raisin.position(), box.node().position());

  box.OnRaisinGrab();  // one raisin at a time: the first is let go
  EXPECT_FALSE(raisin.GetComponent<Grabbable>()->IsHeld());
  // The first raisin is dropped, not destroyed, so its node can still be compared here.
  EXPECT_NE(&grabber.HeldGrabbable()->node(), &raisin);
}

TEST_F(RaisinBoxTest, AHandThatLeftOrHasNoGrabberAboveGetsNothing) {
  grabber.node().SetPosition(Vector3{10.0f, 0.0f, 0.0f});
  world.Step(2);
  EXPECT_TRUE(box.handsHoveringRaisinBox.empty());
  box.OnRaisinGrab();
  EXPECT_FALSE(grabber.IsGrabbing());

  engine::Node& loose = world.CreateNode("LooseHover");
  // Placed in the list by hand, since physics would not add such a node. The search for a grabber
  // has to end quietly at a node with no parent.
  box.handsHoveringRaisinBox.emplace_back(&loose);  // no ancestors at all
  box.OnRaisinGrab();
  EXPECT_FALSE(grabber.IsGrabbing());
}

TEST(ContactSoundTest, EveryCollisionPlaysTheSound) {
  engine::testing::HeadlessWorld world;
  engine::Node& ball = world.CreateNode("Ball");
  ball.AddComponent<engine::SphereCollider>().radius = 0.1f;
  ball.AddComponent<engine::Rigidbody>().isKinematic = true;
  auto& source = ball.AddComponent<engine::audio::AudioSource>();
  source.clip = std::make_shared<engine::audio::AudioClip>();
  source.clip->length = 0.2f;
  ball.AddComponent<VR_ContactSoundEmitter>();
  world.CreateNode("Wall").AddComponent<engine::BoxCollider>();
  // The ball is moved away from the wall before the first step, so the starting overlap is not
  // counted as a bump.
  ball.SetPosition(Vector3{5.0f, 0.0f, 0.0f});
  world.StepSeconds(0.1);
  for (int bump = 0; bump < 2; ++bump) {
    ball.SetPosition(Vector3{0.0f});
    world.StepSeconds(0.1);
    // Leaving the wall ends the contact, so the next approach is a new collision and not a
    // continuing one.
    ball.SetPosition(Vector3{5.0f, 0.0f, 0.0f});
    world.StepSeconds(0.1);
  }
  EXPECT_EQ(source.playCount(), 2);
}

TEST(GrabbedItemReferenceTest, ReportsWhatEachHandHoldsAndWarnsWhenAHandIsMissing) {
  engine::testing::HeadlessWorld world;
  auto& holder = world.CreateWith<VR_GrabbedItemReferenceHolder>("Rig");
  auto& left = world.CreateWith<HandGrabber>("Left");
  auto& right = world.CreateWith<HandGrabber>("Right");
  auto& cup = world.CreateWith<Grabbable>("Cup");
  holder.leftHand = &left;
  holder.rightHand = &right;
  EXPECT_FALSE(holder.IsGrabbingAnything());
  right.Grab(cup);
  EXPECT_TRUE(holder.IsGrabbingAnything());
  EXPECT_EQ(holder.GetRightHandGrabbedObject(), &cup.node());
  EXPECT_EQ(holder.GetLeftHandGrabbedObject(), nullptr);

  engine::CaptureSink log;
  // The cup is still in the right hand, but without the reference nothing is reported as held. Two
  // queries follow and only one warning is expected from them.
  holder.rightHand = nullptr;
  EXPECT_FALSE(holder.IsGrabbingAnything());
  EXPECT_EQ(holder.GetRightHandGrabbedObject(), nullptr);
  EXPECT_EQ(log.Matching("Some of the hand references were not found!").size(), 1u);
}

}  // namespace
}  // namespace Roadmoor
