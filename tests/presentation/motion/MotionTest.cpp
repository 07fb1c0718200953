/*
 * Steps the motion components through quarter-second frames in a headless world and compares
 * positions, rotations and scales with values worked out by hand. Most components are built with
 * Add and then driven by the fixture's update hub through w.Step; those that copy, randomise or
 * spawn are called directly. Table-driven tests destroy their nodes at the end of each case, so
 * that one case's component does not go on running in the next. The last test leaves motion aside
 * and loads a curve asset from content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Content.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "interaction/InteractionTypes.h"
#include "interaction/behaviours/EnableOneChild.h"
#include "presentation/PresentationTypes.h"
#include "presentation/motion/AnimationCurveAsset.h"
#include "presentation/motion/CopyTransform.h"
#include "presentation/motion/DistanceScaler.h"
#include "presentation/motion/DuplicateChildren.h"
#include "presentation/motion/FollowTransform.h"
#include "presentation/motion/MoveTowards.h"
#include "presentation/motion/RandomizeRotation.h"
#include "presentation/motion/RotateCurve.h"
#include "presentation/motion/SlerpToPoint.h"
#include "presentation/motion/SmoothFollow.h"
#include "presentation/motion/SpawnNextTo.h"
#include "presentation/motion/Spin3D.h"

namespace Roadmoor::testing {
namespace {

using engine::Node;
using engine::Quaternion;
using engine::Vector3;
using ::testing::ElementsAre;

// Tolerance for positions, directions and scales. Angle checks pass their own, wider tolerance in
// degrees.
constexpr float EPS = 1e-4f;

// The inverse of a times b is the turn that leads from a to b, so equal rotations give 0. A
// quaternion and its negation stand for the same rotation but would give 360 here, not 0.
float Angle(const Quaternion& a, const Quaternion& b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }

// Frames of a quarter second with the general hub running. Components are set up on an
// inactive node, then switched on, as a scene file would.
class MotionTest : public ::testing::Test {
 protected:
  MotionTest() { hub = &w.CreateWith<UpdateManager>("Updates"); }

  // setup can reach the node through the component as well, which lets a test place or turn the
  // node before the enabling code reads it. The reference is valid until the test destroys the
  // node.
  template <class T>
  T& Add(const std::function<void(T&)>& setup, Node* parent = nullptr) {
    Node& node = w.CreateNode("Mover", parent);
    node.SetActive(false);
    T& component = node.AddComponent<T>();
    setup(component);
    node.SetActive(true);
    return component;
  }
  // Counts log entries that contain the text, one per entry, from the whole test so far and at
  // whatever level they were logged.
  int Count(const std::string& text) {
    int n = 0;
    for (const auto& e : w.log().entries) n += e.message.find(text) != std::string::npos;
    return n;
  }

  engine::testing::HeadlessWorld w{{.headlessStep = 0.25}};
  // Kept so that a test can tell this hub from one created later.
  UpdateManager* hub = nullptr;
  Node& target = w.CreateNode("Target");
};

TEST_F(MotionTest, SpinTurnsAboutItsOwnAxisAtItsSpeed) {
  auto& spin = Add<Spin3D>([](Spin3D& s) { s.dir = {0, 0, 2}; });
  spin.node().SetLocalRotation(engine::QuaternionEuler({90, 0, 0}));
  w.Step(2);
  // Two frames make half a second, so 25 degrees is a rate of 50 degrees per second. Multiplying
  // on the right turns about the node's own z axis; on the left it would turn about the parent's.
  const Quaternion expected = engine::QuaternionEuler({90, 0, 0}) * glm::angleAxis(glm::radians(25.0f), Vector3(0, 0, 1));
  EXPECT_NEAR(Angle(spin.node().localRotation(), expected), 0.0f, 0.01f);
}

TEST_F(MotionTest, DistanceScalerUsesMinScaleCloseAndMaxScaleBeyondTheDistance) {
  struct Case {
    float distance;
    float scale;
  };
  // The factors fit distance / 50 x 2 held between 0.2 and 2: 25 gives 1 and 5 gives 0.2, while 0
  // is raised to 0.2 and 500 is cut to 2.
  const Case cases[] = {{0, 0.2f}, {5, 0.2f}, {25, 1.0f}, {50, 2.0f}, {500, 2.0f}};
  for (const Case& c : cases) {
    auto& scaler = Add<DistanceScaler>([&](DistanceScaler& s) {
      s.targetObject = &target;
      s.minScale = 0.2f;
      s.maxScale = 2.0f;
    });
    // Set after the node went active, yet baseScale picks it up, so the base is not fixed at
    // enabling. The factor multiplies this 3 and does not replace it: at distance 25 the scale
    // stays 3.
    scaler.node().SetLocalScale({3, 3, 3});
    scaler.node().SetPosition({0, c.distance, 0});
    w.Step();
    EXPECT_NEAR(scaler.node().localScale().x, 3 * c.scale, EPS) << c.distance;
    EXPECT_EQ(scaler.baseScale, Vector3(3));
    engine::Object::Destroy(&scaler.node());
  }
}

// The curve is the identity line, so each step turns by curTime x 40 degrees per second.
TEST_F(MotionTest, RotateCurveStartsAtItsOffsetAndWrapsOnlyWithAGameManager) {
  struct Case {
    bool gameManager;
    float cycleTime;
    std::vector<float> times;  // curTime after each step
  };
  // With a manager the clock starts at 1, and the first frame takes it past the cycle to 0.25. The
  // fourth frame lands on 1 exactly and is not wrapped; the fifth is. Without a manager the clock
  // stays at its offset, and with a cycle of 0 it stays at 0.
  const Case cases[] = {
      {true, 1.0f, {0.25f, 0.5f, 0.75f, 1.0f, 0.25f}},
      {false, 1.0f, {1, 1, 1, 1, 1}},
      {true, 0.0f, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameManager ? "with game manager" : "without");
    Node* manager = c.gameManager ? &w.CreateWith<GameManager>("Ride").node() : nullptr;
    auto& rocker = Add<RotateCurve>([&](RotateCurve& r) {
      r.rotationCurveZ = engine::AnimationCurve::Linear(0, 0, 1, 1);
      r.cycleTime = c.cycleTime;
      r.offSetTime = c.cycleTime;
      r.maxRotationSpeed = 40.0f;
    });
    EXPECT_FLOAT_EQ(rocker.curTime, c.cycleTime > 0 ? 1.0f : 0.0f);
    std::vector<float> times;
    float turned = 0.0f;
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      w.Step();
      times.push_back(rocker.curTime);
      // Sums the turn frame by frame: the times add up to 2.75, and times 40 x 0.25 that is 27.5
      // degrees. In the other two cases it stays 0, so the check below proves that nothing turned.
      if (c.gameManager && c.cycleTime > 0) turned += rocker.curTime * 40.0f * 0.25f;
    }
    EXPECT_THAT(times, ::testing::Pointwise(::testing::FloatNear(EPS), c.times));
    EXPECT_NEAR(engine::EulerAngles(rocker.node().localRotation()).z, turned, 0.01f);
    engine::Object::Destroy(&rocker.node());
    // The next case must run without a manager, so this one is destroyed and a further frame
    // passes before that case begins.
    if (manager) engine::Object::Destroy(manager);
    w.Step();
  }
}

TEST_F(MotionTest, RandomizeRotationResetsTheWorldRotationAndTurnsAboutItsAxis) {
  Node& parent = w.CreateNode("Tumbleweed");
  // With a turned parent, local and world rotation differ, so a reset of the local rotation alone
  // would fail the check on world up.
  parent.SetRotation(engine::QuaternionEuler({30, 60, 0}));
  auto& randomizer = Add<RandomizeRotation>([](RandomizeRotation& r) { r.rotationAxis = {0, 1, 0}; }, &parent);
  randomizer.node().SetLocalRotation(engine::QuaternionEuler({10, 0, 70}));
  std::vector<float> angles;
  for (int i = 0; i < 3; ++i) {
    randomizer.Randomize();
    const Quaternion q = randomizer.node().rotation();
    // A rotation leaves the up vector in place only if it turns purely about that vector, so this
    // also proves that the tilt set before the loop is gone.
    EXPECT_NEAR(glm::distance(q * Vector3(0, 1, 0), Vector3(0, 1, 0)), 0.0f, EPS);  // only about world up
    angles.push_back(engine::EulerAngles(q).y);
  }
  EXPECT_NE(angles[0], angles[1]);
  EXPECT_NE(angles[1], angles[2]);
}

TEST_F(MotionTest, CopyTransformTakesPositionAndRotationByItsFlags) {
  Node& carrier = w.CreateNode("Carrier");
  carrier.SetRotation(engine::QuaternionEuler({0, 90, 0}));
  Node& source = w.CreateNode("Source", &carrier);
  source.SetLocalPosition({0, 0, 2});  // world (2, 0, 0)
  source.SetLocalRotation(engine::QuaternionEuler({0, 0, 45}));
  // Taken once, before the loop: the source's local rotation is a roll of 45 degrees, while its
  // world rotation adds the carrier's quarter turn, so the two cannot be confused.
  const Quaternion local = source.localRotation(), world = source.rotation(), start = engine::QuaternionEuler({5, 5, 5});
  struct Case {
    const char* name;
    // The rows below fill these by position, so a change of order here silently changes what each
    // row means.
    bool resetPosition, copyPosition, resetRotation, copyRotation, useLocal, hasTarget;
    Vector3 position;
    Quaternion rotation;
    // False only in the row where both resets are on. The row that copies nothing still expects
    // true.
    bool needsTarget;
  };
  // A place that neither a reset nor a copy produces, so a node still found here was not moved.
  // Where reset and copy of the position are both on, the reset wins and the node ends at the
  // origin.
  const Vector3 away(7, 7, 7);
  const Case cases[] = {
      {"defaults", true, true, false, true, false, true, {0, 0, 0}, world, true},
      {"copy both", false, true, false, true, false, true, {2, 0, 0}, world, true},
      {"local rotation", false, true, false, true, true, true, {2, 0, 0}, local, true},
      {"nothing copied", false, false, false, false, false, true, away, start, true},
      {"both resets, no target", true, true, true, true, false, false, {0, 0, 0}, engine::QuaternionIdentity(), false},
      {"no target to copy", false, true, false, true, false, false, away, start, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& copy = Add<CopyTransform>([&](CopyTransform& t) {
      t.resetWorldPosition = c.resetPosition;
      t.copyPosition = c.copyPosition;
      t.resetWorldRotation = c.resetRotation;
      t.copyRotation = c.copyRotation;
      t.useLocalRotation = c.useLocal;
      if (c.hasTarget) t.SetTarget(&source);
    });
    copy.node().SetPosition(away);
    copy.node().SetRotation(start);
    copy.MoveNow();
    EXPECT_NEAR(glm::distance(copy.node().position(), c.position), 0.0f, EPS);
    // The copy has no parent, so its local rotation is also its world rotation and can be compared
    // with either of the source's two.
    EXPECT_NEAR(Angle(copy.node().localRotation(), c.rotation), 0.0f, 0.01f);
    EXPECT_EQ(copy.needsTarget(), c.needsTarget);
    engine::Object::Destroy(&copy.node());
  }
  // Each frame too, and the position switch is honoured.
  auto& follower = Add<CopyTransform>([&](CopyTransform& t) {
    t.resetWorldPosition = false;
    t.SetTarget(&source);
  });
  w.Step();
  EXPECT_NEAR(glm::distance(follower.node().position(), Vector3(2, 0, 0)), 0.0f, EPS);
  follower.DisableCopyPosition();
  // Lifts the source to (2, 5, 0) through its parent. The follower stays at the old height until
  // copying is switched on again.
  carrier.SetPosition({0, 5, 0});
  w.Step();
  EXPECT_NEAR(glm::distance(follower.node().position(), Vector3(2, 0, 0)), 0.0f, EPS);
  follower.EnableCopyPosition();
  w.Step();
  EXPECT_NEAR(glm::distance(follower.node().position(), Vector3(2, 5, 0)), 0.0f, EPS);
}

TEST_F(MotionTest, MoveTowardsStepsAtItsPlatformSpeedAndSubscribesOnlyOnce) {
  auto& mover = Add<MoveTowards>([](MoveTowards& m) { m.allowMoveTowards = true; });
  w.Step(2);
  // One message per frame while the target is missing, and the node does not move.
  EXPECT_EQ(Count("Trying to move but no target assigned."), 2);
  EXPECT_EQ(mover.node().position(), Vector3(0));
  EXPECT_EQ(mover.speed, 2.0f);

  target.SetPosition({0, 0, 10});
  mover.target = &target;
  w.Step();  // 2 units per second for a quarter second
  EXPECT_NEAR(mover.node().position().z, 0.5f, EPS);
  mover.increaseDrag(4.0f);
  // At four times the speed the node goes from 0.5 through 2.5, 4.5, 6.5 and 8.5. A full fifth
  // step would reach 10.5, so it is cut short on the target, which is why the exact comparison
  // holds.
  w.Step(5);  // 2 units per step: reaches the target and stays on it
  EXPECT_EQ(mover.node().position(), Vector3(0, 0, 10));

  target.SetPosition({0, 0, 0});
  mover.allowMoveTowards = false;
  w.Step();
  EXPECT_EQ(mover.node().position(), Vector3(0, 0, 10));
  mover.allowMoveTowards = true;
  // Disabling takes the mover off the hub and enabling it again does not put it back: it is
  // allowed to move and its target is 10 units away, yet three frames leave it in place.
  mover.SetEnabled(false);
  mover.SetEnabled(true);
  w.Step(3);
  EXPECT_EQ(mover.node().position(), Vector3(0, 0, 10));
}

TEST_F(MotionTest, SmoothFollowJumpsOnEnableFollowsDampedAndLeavesTheHubItJoined) {
  target.SetPosition({0, 0, 4});
  auto& lone = Add<SmoothFollow>([&](SmoothFollow& f) { f.followObject = &target; });
  w.Step();
  EXPECT_EQ(lone.node().position(), Vector3(0));  // no service locator: it does nothing
  engine::Object::Destroy(&lone.node());

  // Has to exist before the next Add, because the follower finds its hub and jumps to the target
  // while it is being enabled; both are checked before a frame has passed.
  w.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  auto& follow = Add<SmoothFollow>([&](SmoothFollow& f) { f.followObject = &target; });
  EXPECT_EQ(follow.node().position(), Vector3(0, 0, 4));
  EXPECT_EQ(follow.updateManager.Get(), hub);

  target.SetPosition({0, 0, 0});
  std::vector<float> z;
  for (int i = 0; i < 12; ++i) {
    w.Step();
    z.push_back(follow.node().position().z);
    // Fatal, because the direction check below relies on it: away from the origin is +z only while
    // z is positive.
    ASSERT_GT(z.back(), 0.0f);  // never past the followed object
    EXPECT_NEAR(glm::distance(follow.node().forward(), Vector3(0, 0, 1)), 0.0f, EPS);  // away from it
  }
  // Sorted when read backwards means that z did not rise from one frame to the next.
  EXPECT_TRUE(std::is_sorted(z.rbegin(), z.rend()));
  EXPECT_LT(z.back(), 0.5f);

  // A newer hub takes the instance; disabling still leaves the one it joined.
  w.CreateWith<UpdateManager>("Updates 2");
  follow.SetEnabled(false);
  const Vector3 stopped = follow.node().position();
  // The node stopped short of the followed object, so if it were still on the first hub, these
  // frames would draw it closer.
  w.Step(3);
  EXPECT_EQ(follow.node().position(), stopped);
}

TEST_F(MotionTest, SlerpToPointGlidesOntoAMovingTargetAndReenablesItsComponentsAtTheEnd) {
  struct Case {
    float transitionTime;
    SlerpToPoint::RotationFollowMode mode;
    // Four frames add up to the full second, but the glide ends on the frame after that, hence 5.
    // With a transition time of 0 the first frame ends it.
    int frames;  // until it ends
  };
  using Mode = SlerpToPoint::RotationFollowMode;
  const Case cases[] = {{1.0f, Mode::hardFollow, 5}, {1.0f, Mode::slerp, 5}, {0.0f, Mode::noFollow, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transitionTime);
    target.SetPosition({0, 0, 10});
    target.SetRotation(engine::QuaternionEuler({0, 90, 0}));  // its right axis is world -z
    // Stands for any component that is held back during the glide: enabling the glider switches it
    // off, and the end of the glide switches it on.
    auto& end = w.CreateWith<Spin3D>("Glider lights");
    const Quaternion own = engine::QuaternionEuler({0, 0, 30});
    auto& glide = Add<SlerpToPoint>([&](SlerpToPoint& s) {
      s.node().SetRotation(own);
      s.targetPoint = &target;
      s.startOffset = {2, 0, 0};
      s.transitionTime = c.transitionTime;
      s.rotationFollowMode = c.mode;
      s.startOnEnable = true;
      s.activateOnEnd = {engine::Ref<engine::Component>(&end)};
    });
    // The offset is measured along the target's axes, so 2 to its right is 2 towards -z, from 10
    // to 8.
    EXPECT_NEAR(glm::distance(glide.startPosition, Vector3(0, 0, 8)), 0.0f, EPS);
    EXPECT_EQ(glide.node().position(), glide.startPosition);
    EXPECT_FALSE(end.enabled());
    for (int f = 1; f <= c.frames; ++f) {
      // Moved before the step, so the glider has to aim at where the target is in this frame. The
      // final height equals the number of frames, not the height at the start.
      target.SetPosition({0, static_cast<float>(f), 10});  // rises while it glides
      w.Step();
      EXPECT_EQ(end.enabled(), f == c.frames) << f;
    }
    EXPECT_EQ(glide.node().position(), Vector3(0, static_cast<float>(c.frames), 10));
    // Without rotation following, the node keeps the roll of 30 degrees it was given before
    // activation.
    const Quaternion finalRotation = c.mode == Mode::noFollow ? own : target.rotation();
    EXPECT_NEAR(Angle(glide.node().rotation(), finalRotation), 0.0f, 0.05f);
    target.SetPosition({0, 50, 10});
    w.Step();
    EXPECT_EQ(glide.node().position(), Vector3(0, static_cast<float>(c.frames), 10));  // ended
    engine::Object::Destroy(&glide.node());
    engine::Object::Destroy(&end.node());
  }
}

// The leader trails a target at the origin; the goal is the target itself.
TEST_F(MotionTest, FollowTransformHoldsInsideMinDistanceAndAtTheHardMaximum) {
  struct Case {
    const char* name;
    Vector3 start;
    Vector3 after;  // one step
  };
  // The rate is the distance over maxDistance, held between the floor and the cap, and a frame
  // applies a quarter of it. For 0.3 that is 0.075, raised to 0.1, so the leader loses 0.0075 and
  // ends at 0.2925. At 100 the leader is first pulled in to 20, then moves a quarter of the way,
  // to 15.
  const Case cases[] = {
      {"inside min distance", {0, 0, 0.1f}, {0, 0, 0.1f}},
      {"followed at the floor rate", {0, 0, 0.3f}, {0, 0, 0.2925f}},  // 0.1 x 0.25 of the way
      {"followed by its distance", {0, 0, 2}, {0, 0, 1.75f}},         // 2 / 4 x 0.25
      {"followed at the capped rate", {0, 0, 8}, {0, 0, 6}},          // clamp(8 / 4, 0.1, 1) x 0.25
      {"beyond the hard maximum", {0, 0, -100}, {0, 0, -15}},         // held at 20, then a quarter in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& leader = w.CreateNode("Crows");
    // Built by hand, not with Add, so that the child is in place before the leader goes active.
    leader.SetActive(false);
    Node& crow = w.CreateNode("Crow", &leader);
    crow.SetLocalRotation(engine::QuaternionEuler({0, 45, 0}));
    auto& follow = leader.AddComponent<FollowTransform>();
    follow.targetTrans = &target;
    follow.minDistance = 0.2f;
    follow.maxDistance = 4.0f;
    follow.hardMaxDistance = 20.0f;
    follow.minFollowPerSec = 0.1f;
    follow.maxFollowPerSec = 1.0f;
    follow.followRotation = true;
    follow.rotMaxFollow = {0.5f, 0.5f};
    follow.rotateChildrenToVelo = true;
    follow.childRotPerSec = 100.0f;
    leader.SetPosition(c.start);
    leader.SetActive(true);
    // Gives the leader a rotation to follow. As long as its own stays the identity, it has not
    // followed.
    target.SetRotation(engine::QuaternionEuler({0, 90, 0}));
    const Quaternion crowBefore = crow.rotation();
    w.Step();
    EXPECT_NEAR(glm::distance(leader.position(), c.after), 0.0f, EPS);
    // Only the row inside minDistance has equal start and end. The two checks below compare truth
    // values, so they demand a standstill of leader and child in that row and a turn of both in
    // the others.
    const bool held = c.start == c.after;
    EXPECT_EQ(leader.rotation() == engine::QuaternionIdentity(), held);
    EXPECT_EQ(Angle(crow.rotation(), crowBefore) < 0.01f, held);
    engine::Object::Destroy(&leader);
  }
}

TEST_F(MotionTest, FollowTransformDealsControllersToItsChildrenAndKeepsItsOffset) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer layer{.name = "Base"};
  for (int i = 0; i < 4; ++i) layer.states.push_back({.name = "Flying " + std::to_string(i), .loop = true});
  controller->layers = {layer};
  Node& flock = w.CreateNode("Fireflies");
  flock.SetActive(false);
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 6; ++i) {
    Node& fly = w.CreateNode("Firefly", &flock);
    // The third child gets no animator, which leaves five to check.
    if (i != 2) animators.push_back(&fly.AddComponent<engine::Animator>());
  }
  auto& follow = flock.AddComponent<FollowTransform>();
  follow.targetTrans = &target;
  // Stops the following only: the controllers are still handed out to the children.
  follow.deactivated = true;
  follow.animControllerList = {controller};
  flock.SetActive(true);
  w.Step();
  EXPECT_EQ(follow.childList.size(), 6u);
  // The list keeps one slot per child, so index 2 is present but empty, and later children keep
  // their own index.
  EXPECT_FALSE(follow.childAnims[2]);  // the child without an animator is skipped
  for (engine::Animator* animator : animators) {
    ASSERT_EQ(animator->runtimeAnimatorController(), controller);
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    // The starting state is not fixed, so any of the four counts as correct.
    EXPECT_TRUE(state.IsName("Flying 0") || state.IsName("Flying 1") || state.IsName("Flying 2") ||
                state.IsName("Flying 3"));
  }

  target.SetPosition({1, 2, 3});
  target.SetRotation(engine::QuaternionEuler({0, 90, 0}));
  flock.SetPosition({1, 2, 5});
  follow.RecalcOffset();
  // The flock is 2 units along world +z from the target. After the quarter turn the target's right
  // axis is world -z, so in its own axes the offset is -2 along x. SetToOffset undoes this and
  // brings the flock back to (1, 2, 5).
  EXPECT_NEAR(glm::distance(follow.offSet, Vector3(-2, 0, 0)), 0.0f, EPS);
  flock.SetPosition({0, 0, 0});
  follow.SetToOffset();
  EXPECT_NEAR(glm::distance(flock.position(), Vector3(1, 2, 5)), 0.0f, EPS);
  w.Step();  // deactivated: stays
  EXPECT_NEAR(glm::distance(flock.position(), Vector3(1, 2, 5)), 0.0f, EPS);
}

// Adds a provider with a lamp and a shelf, where the shelf carries an enabling order, and an empty
// receiver elsewhere, so that a copy left at the provider's place would be noticed.
class DuplicateChildrenTest : public MotionTest {
 protected:
  DuplicateChildrenTest() {
    RegisterInteractionTypes();
    provider.SetPosition({10, 0, 0});
    receiver.SetPosition({0, 0, 5});
    Node& lamp = w.CreateNode("Lamp", &provider);
    lamp.SetLocalPosition({1, 0, 0});
    Node& shelf = w.CreateNode("Shelf", &provider);
    shelf.SetLocalPosition({0, 2, 0});
    shelf.SetLocalRotation(engine::QuaternionEuler({0, 30, 0}));
    auto& one = shelf.AddComponent<EnableOneChild>();
    for (const char* name : {"Jar", "Box"}) one.orderOfEnabling.emplace_back(&w.CreateNode(name, &shelf));
    // A listed node outside the shelf stands for the shelf's own child of that name.
    w.CreateNode("Lamp", &shelf);
    one.orderOfEnabling.emplace_back(&lamp);
  }
  // Names come in child order, so the comparisons check the order as well as the set.
  std::vector<std::string> ReceiverNames() {
    std::vector<std::string> names;
    for (Node* child : receiver.children()) names.push_back(child->name());
    return names;
  }

  Node& provider = w.CreateNode("Provider");
  Node& receiver = w.CreateNode("Receiver");
  DuplicateChildren& duplicate = w.CreateWith<DuplicateChildren>("Tool");
};

TEST_F(DuplicateChildrenTest, CopiesOnlyMissingNamesAndRemapsTheCopysEnablingOrder) {
  Node& oldLamp = w.CreateNode("Lamp", &receiver);
  // A reference that turns empty once the node is destroyed, so the test can ask about the old
  // lamp after the plain reference has become unusable.
  const engine::Ref<Node> oldLampRef(&oldLamp);
  duplicate.provider = &provider;
  duplicate.receiver = &receiver;
  duplicate.CopyGOs();
  EXPECT_THAT(ReceiverNames(), ElementsAre("Lamp", "Shelf"));
  EXPECT_EQ(receiver.GetChild(0), &oldLamp);
  Node* shelf = receiver.GetChild(1);
  // The receiver's (0, 0, 5) plus the shelf's local (0, 2, 0): the local placement is kept, not
  // the world position at the provider.
  EXPECT_NEAR(glm::distance(shelf->position(), Vector3(0, 2, 5)), 0.0f, EPS);
  EXPECT_NEAR(Angle(shelf->rotation(), engine::QuaternionEuler({0, 30, 0})), 0.0f, 0.01f);
  const auto& order = shelf->GetComponent<EnableOneChild>()->orderOfEnabling;
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].Get(), shelf->Find("Jar"));
  EXPECT_EQ(order[1].Get(), shelf->Find("Box"));
  // The listed lamp belonged to the provider, not to its shelf. In the copy, the entry points to
  // the child of that name inside the copied shelf.
  EXPECT_EQ(order[2].Get(), shelf->Find("Lamp"));
  EXPECT_TRUE(order[0]->IsChildOf(*shelf));

  // Now the receiver's children are removed first, so the lamp that was skipped before is copied
  // too and sits at its local (1, 0, 0). No frame is stepped, so the removal takes effect within
  // the call.
  duplicate.deleteOldGOs = true;
  duplicate.CopyGOs();
  EXPECT_THAT(ReceiverNames(), ElementsAre("Lamp", "Shelf"));
  EXPECT_FALSE(oldLampRef);
  EXPECT_NEAR(glm::distance(receiver.GetChild(0)->position(), Vector3(1, 0, 5)), 0.0f, EPS);
  EXPECT_EQ(provider.childCount(), 2u);
}

TEST_F(DuplicateChildrenTest, AnEmptyReceiverGetsEveryChildAndNoStandInCube) {
  // A real child of this name must arrive exactly once. A placeholder cube would show up as a
  // fourth name.
  w.CreateNode("Cube", &provider);
  duplicate.provider = &provider;
  duplicate.receiver = &receiver;
  duplicate.CopyGOs();
  EXPECT_THAT(ReceiverNames(), ElementsAre("Lamp", "Shelf", "Cube"));

  // Without a receiver the call logs one message and returns.
  duplicate.receiver = nullptr;
  duplicate.CopyGOs();
  EXPECT_EQ(Count("Needs a provider and a receiver to copy children."), 1);
}

TEST_F(MotionTest, SpawnNextToCreatesNothingAndTakesItsOwnNodeAsTheRepresentative) {
  auto& paste = w.CreateWith<PasteObject>("Paste");
  paste.sideToSpawn = PasteObject::SpawnSide::both;
  auto& spawn = Add<SpawnNextTo>([&](SpawnNextTo& s) {
    s.targetAllInRange = true;
    s.pasteObjects.emplace_back(&paste);
  });
  // Counted after the spawner and the paste object were created, so a node made by Spawn would be
  // the only difference.
  const std::size_t roots = w.world().activeScene().GetRootGameObjects().size();
  spawn.Spawn();
  EXPECT_EQ(spawn.targetObjectRep.Get(), &spawn.node());
  EXPECT_EQ(w.world().activeScene().GetRootGameObjects().size(), roots);
  // A representative that is already set is kept; the spawner's own node fills in only for an
  // empty one.
  spawn.targetObjectRep = &target;
  spawn.Spawn();
  EXPECT_EQ(spawn.targetObjectRep.Get(), &target);
}

TEST_F(MotionTest, ACurveAssetLoadsFromContentAndIsShared) {
  RegisterPresentationTypes();
  // The directory macro must expand to a string literal, since it is joined to the path at compile
  // time.
  engine::Content content{w.world(), ROADMOOR_TEST_DATA_DIR "/motion/content"};
  auto fade = std::dynamic_pointer_cast<AnimationCurveAsset>(
      content.LoadAsset("Curves/SplashFade.json", engine::AssetKind::Config));
  // The cast gives null if nothing was loaded or the asset has another type, so the test stops
  // here before using it.
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->curve.keys().size(), 2u);
  EXPECT_FLOAT_EQ(fade->curve.Evaluate(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(fade->curve.Evaluate(1.0f), 1.0f);
  // A straight line from 0 to 1 would give exactly 0.25 at this point.
  EXPECT_GT(fade->curve.Evaluate(0.25f), 0.25f);  // leaves 0 steeply
  // The second load returns the same pointer, so a change made through one holder is seen by the
  // others.
  EXPECT_EQ(content.LoadAsset("Curves/SplashFade.json", engine::AssetKind::Config), fade);
}

}  // namespace
}  // namespace Roadmoor::testing
