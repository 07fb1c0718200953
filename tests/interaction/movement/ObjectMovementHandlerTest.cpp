/*
 * Moves a node called "Box" between registered anchors and compares its position or scale after
 * counted frames. MoveFromTo takes its first step inside the call, so a one-second move is a
 * quarter done before a frame has run and ends three frames later. Callbacks write to the
 * fixture's trace where the box stood when a move ended. The listener cases put an
 * ObjectMovementEventListener in front of the same handler and start it by a narrative event or by
 * ForceMoveNow.
 */
#include <gtest/gtest.h>

#include "interaction/movement/ObjectMovementEventListener.h"
#include "tests/interaction/movement/MovementRide.h"

namespace Roadmoor::testing {
namespace {

class HandlerTest : public MovementRide {
 protected:
  // The label is captured by value because the callback runs after Note has returned; the position
  // is read when the move ends.
  ObjectMovementHandler::Callback Note(const std::string& label) {
    return ObjectMovementHandler::Callback(
        [this, label] { trace.push_back(label + " ended at " + At(box)); });
  }

  engine::Node& a = Anchor("A", {0, 0, 0}).node();
  engine::Node& b = Anchor("B", {4, 0, 0}).node();
  engine::Node& c = Anchor("C", {0, 0, 8}).node();
  ObjectMovementHandler& handler = world.CreateWith<ObjectMovementHandler>("Box");
  engine::Node& box = handler.node();
};

TEST_F(HandlerTest, AReplacedMoveSnapsToItsTargetAndEndsBeforeTheNewOneStepsOnce) {
  handler.MoveFromTo(&a, &b, {}, Note("first"));
  EXPECT_EQ(At(box), "1 0 0") << "the first step is taken at once";
  world.Step();
  EXPECT_EQ(At(box), "2 0 0");

  // The box is at 2 0 0 here. The first move is finished at B and its callback runs there, before
  // the second takes a quarter step from 4 0 0 towards 0 0 8, which gives 3 0 2.
  handler.MoveFromTo(&b, &c, {}, Note("second"));
  EXPECT_EQ(trace, std::vector<std::string>{"first ended at 4 0 0"});
  EXPECT_EQ(At(box), "3 0 2");
  world.Step(3);
  EXPECT_EQ(trace.back(), "second ended at 0 0 8");
  EXPECT_FALSE(handler.isMoving);
  world.Step(2);
  EXPECT_EQ(trace.size(), 2u) << "each callback runs once";
}

TEST_F(HandlerTest, AYCurveArchesWhileXAndZFollowThePositionCurve) {
  engine::Node& high = Anchor("High", {4, 2, 8}).node();
  ObjectMovementSettings arch;
  arch.useYCurve = true;
  // Flat tangents make the curve 0.5 at a quarter, 1 at half and 0.5 at three quarters; times the
  // rise of 2 that is y 1, 2, 1. The curve ends at 0, so the last y of 2 comes from the snap.
  arch.yCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  handler.MoveFromTo(&a, &high, arch, {});
  std::vector<std::string> path{At(box)};
  for (int i = 0; i < 3; ++i) {
    world.Step();
    path.push_back(At(box));
  }
  // At its end the move snaps to its target.
  EXPECT_EQ(path, (std::vector<std::string>{"1 1 2", "2 2 4", "3 1 6", "4 2 8"}));
}

TEST_F(HandlerTest, ScalingReachesTheWorldScaleUnderATurnedAndScaledParent) {
  engine::Node& small = Anchor("Small", {0, 0, 0}).node();
  engine::Node& big = Anchor("Big", {0, 0, 0}).node();
  big.SetLocalScale({3, 3, 3});
  engine::Node& rack = world.CreateNode("Rack");
  rack.SetLocalEulerAngles({0, 180, 0});
  rack.SetLocalScale({2, 2, 2});
  auto& sign = world.CreateNode("Sign", &rack).AddComponent<ObjectMovementHandler>();
  ObjectMovementSettings grow;
  grow.useScaling = true;
  auto& plain = world.CreateWith<ObjectMovementHandler>("Plain");

  sign.MoveFromTo(&small, &big, grow, {});
  plain.MoveFromTo(&small, &big, grow, {});
  // A quarter of the way from scale 1 to 3 is 1.5 in the world. Under the rack's scale of 2 the
  // local scale ends at 3 / 2 = 1.5, and its z must stay positive although the rack is turned by
  // 180 degrees.
  EXPECT_NEAR(sign.node().lossyScale().x, 1.5f, 1e-5f);
  world.Step(3);
  for (const ObjectMovementHandler* moved : {&sign, &plain}) {
    EXPECT_NEAR(moved->node().lossyScale().x, 3.0f, 1e-5f);
    EXPECT_NEAR(moved->node().lossyScale().z, 3.0f, 1e-5f);
  }
  EXPECT_NEAR(sign.node().localScale().z, 1.5f, 1e-5f) << "not mirrored";
  EXPECT_NEAR(plain.node().localScale().y, 3.0f, 1e-5f);
}

TEST_F(HandlerTest, AMoveOfNoLengthEndsInItsFirstStep) {
  // Zero and negative durations both finish inside MoveFromTo, so no frame is stepped before the
  // checks.
  for (const float seconds : {0.0f, -1.0f}) {
    SCOPED_TRACE(seconds);
    trace.clear();
    ObjectMovementSettings instant;
    instant.secondsToMove = seconds;
    handler.MoveFromTo(&a, &c, instant, Note("instant"));
    EXPECT_EQ(trace, std::vector<std::string>{"instant ended at 0 0 8"});
    EXPECT_FALSE(handler.isMoving);
  }
}

TEST_F(HandlerTest, NothingMovesInAPauseAndADestroyedHandlerLeavesTheHub) {
  handler.MoveFromTo(&a, &b, {}, {});
  // Replacing a running move must not subscribe again, or the box would be stepped twice in a
  // frame.
  handler.MoveFromTo(&a, &b, {}, {});
  EXPECT_EQ(updater.onAfterUpdate.size(), 1u) << "subscribed once";
  updater.OnPause();
  world.Step(8);
  EXPECT_EQ(At(box), "1 0 0");
  updater.OnResume();
  world.Step();
  EXPECT_EQ(At(box), "2 0 0");

  engine::Object::Destroy(&handler);
  EXPECT_TRUE(updater.onAfterUpdate.empty());
  world.Step(4);
}

// --- the event listener ---

class ListenerTest : public HandlerTest {
 protected:
  ObjectMovementEventListener& MakeListener(const std::string& start, const std::string& target) {
    return Spawn<ObjectMovementEventListener>(world, "Lid", [&](ObjectMovementEventListener& l) {
      l.movementHandler = &handler;
      l.eventToListenFor = "Box.Open";
      l.startTransform.transformName = start;
      l.targetTransform.transformName = target;
      l.onMoveStarted.AddListener(engine::Delegate<void()>([this] { trace.push_back("started"); }));
      l.onMoveFinished.AddListener(
          engine::Delegate<void()>([this] { trace.push_back("finished at " + At(box)); }));
    });
  }
};

TEST_F(ListenerTest, ANarrativeEventStartsTheConfiguredMove) {
  MakeListener("A", "B");
  Send("Box.Open");
  world.Step();
  EXPECT_EQ(trace, std::vector<std::string>{"started"});
  EXPECT_EQ(At(box), "2 0 0") << "the event's step and the frame's";
  world.Step(2);
  EXPECT_EQ(trace.back(), "finished at 4 0 0");
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(ListenerTest, InVRTheAnchorsTakeTheirHeadsetVariants) {
  Anchor("OXR_B", {0, 4, 0});
  VR::OXR::enabled = true;
  auto& listener = MakeListener("A", "B");
  world.Step();
  EXPECT_EQ(listener.targetTransform.transformName, "OXR_B");
  EXPECT_EQ(listener.startTransform.transformName, "A") << "no variant: kept";
  listener.ForceMoveNow();
  world.Step(4);
  EXPECT_EQ(At(box), "0 4 0");
}

TEST_F(ListenerTest, AMissingHandlerOrAnchorIsNamedAndTheMoveSkipped) {
  struct Case {
    const char* start;
    const char* target;
    bool withHandler;
    const char* named;
  };
  for (const Case& c :
       {Case{"Nowhere", "B", true, "startTransform 'Nowhere'"},
        Case{"A", "Nowhere", true, "targetTransform 'Nowhere'"}, Case{"A", "B", false, "movementHandler"}}) {
    SCOPED_TRACE(c.named);
    world.log().Clear();
    trace.clear();
    auto& listener = MakeListener(c.start, c.target);
    // MakeListener fills in the handler, so this case clears it afterwards; the gap is found when
    // the move is asked for.
    if (!c.withHandler) listener.movementHandler = nullptr;
    listener.ForceMoveNow();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(handler.isMoving);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(c.named));
    engine::Object::Destroy(&listener.node());
  }
}

TEST_F(ListenerTest, WithoutARideRootNothingIsHeardAndAGoneListenerIsNotCalled) {
  Roadmoor::RideRoot::Uninstall();
  // This listener comes up while no ride root is installed and does not catch up when one is
  // installed later, so the event starts nothing.
  MakeListener("A", "B");
  Roadmoor::RideRoot::Install({[this] { return &hub; }, [] { return std::string("Ride"); }});
  Send("Box.Open");
  world.Step();
  EXPECT_TRUE(trace.empty());

  auto& heard = MakeListener("A", "B");
  heard.ForceMoveNow();
  // Destroying the listener does not stop the handler: the box still reaches 4 0 0, but "finished"
  // is not added to the trace.
  engine::Object::Destroy(&heard);
  world.Step(4);
  EXPECT_EQ(trace, std::vector<std::string>{"started"});
  EXPECT_EQ(At(box), "4 0 0");
}

}  // namespace
}  // namespace Roadmoor::testing
