/*
 * Steps an ObjectMover, then a MovableObjectsSpawner that drives such movers through events, and
 * compares positions frame by frame. MoveTo and MoveBack wait for the next frame before they move,
 * so a one-second move takes four steps after the call. The spawner answers "Spawn." plus a name
 * by activating that object and moving it to the view anchor, which it then keeps following, and
 * "Stop." plus a name by sending it back to the mover's resting transform.
 */
#include <gtest/gtest.h>

#include "interaction/movement/MovableObjectsSpawner.h"
#include "tests/interaction/movement/MovementRide.h"

namespace Roadmoor::testing {
namespace {

class MoverTest : public MovementRide {
 protected:
  ObjectMover& MakeMover(const std::string& name, engine::Node& rest) {
    return Spawn<ObjectMover>(world, name, [&](ObjectMover& m) {
      m.restingTransform = &rest;
      // With flat tangents the curve is 0.15625 at a quarter and 0.84375 at three quarters; over
      // the 8 units from Rest to View that gives x 1.25 and 6.75.
      m.positionCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});  // eases in and out
    });
  }
  std::vector<std::string> Path(const engine::Node& node, int frames) {
    std::vector<std::string> path;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      path.push_back(At(node));
    }
    return path;
  }

  engine::Node& rest = Anchor("Rest", {0, 0, 0}).node();
  engine::Node& view = Anchor("View", {8, 0, 0}).node();
};

TEST_F(MoverTest, AMoveBackReadsTheCurvesBackwardsToTheRestingTransform) {
  ObjectMover& mover = MakeMover("Photo", rest);
  int ended = 0;
  mover.MoveTo(&view, ObjectMover::Callback([&] { ++ended; }));
  EXPECT_EQ(Path(mover.node(), 4), (std::vector<std::string>{"1.25 0 0", "4 0 0", "6.75 0 0", "8 0 0"}));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(mover.isMoving);

  // The way back reads the curve from 1 down to 0, so its first frame reads it at 0.75 and gives
  // 6.75. The callback of the earlier move is not run again: ended stays 1.
  mover.MoveBack({});
  EXPECT_TRUE(mover.isBackMovement);
  EXPECT_EQ(Path(mover.node(), 4), (std::vector<std::string>{"6.75 0 0", "4 0 0", "1.25 0 0", "0 0 0"}));
  EXPECT_FALSE(mover.isBackMovement);
  EXPECT_EQ(mover.currentTarget.Get(), &rest);
  EXPECT_EQ(ended, 1);
}

TEST_F(MoverTest, KeepingOnMovingFollowsTheTargetAndNothingMovesInAPause) {
  ObjectMover& mover = MakeMover("Photo", rest);
  int ended = 0;
  // The true argument keeps the mover on its target after the end: the callback runs once, after
  // four frames, while later changes of the view's position are still taken up in the next frame.
  mover.MoveFromTo(&rest, &view, true, ObjectMover::Callback([&] { ++ended; }));
  world.Step(4);
  view.SetPosition({8, 2, 0});
  world.Step();
  EXPECT_EQ(At(mover.node()), "8 2 0");
  EXPECT_EQ(ended, 1);

  updater.OnPause();
  view.SetPosition({0, 0, 9});
  world.Step(3);
  EXPECT_EQ(At(mover.node()), "8 2 0");
  updater.OnResume();
  world.Step();
  EXPECT_EQ(At(mover.node()), "0 0 9");

  engine::Object::Destroy(&mover);
  EXPECT_TRUE(updater.onAfterUpdate.empty());
}

TEST_F(MoverTest, TheSpawnYCurveTakesOverOnForwardMovesOnly) {
  ObjectMover& mover = MakeMover("Photo", rest);
  mover.useYCurve = true;
  mover.positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Node& high = Anchor("High", {8, 4, 0}).node();
  // This curve is 0.5 at a quarter and 1 from the half on, so the rise of 4 gives y 2 and 4. The
  // way back reads the mover's own curve at 0.75, y 3, where this one would give 4.
  mover.OverrideSpawnYCurve(engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}));
  mover.MoveTo(&high, {});
  EXPECT_EQ(Path(mover.node(), 2), (std::vector<std::string>{"2 2 0", "4 4 0"}));
  world.Step(2);
  mover.MoveBack({});
  EXPECT_EQ(Path(mover.node(), 1), std::vector<std::string>{"6 3 0"}) << "the mover's own linear y-curve";
}

// --- the spawner ---

class SpawnerTest : public MoverTest {
 protected:
  // A photo that hides itself once registered, with its mover resting at "Rest".
  RegisteredActivateable& Photo(const std::string& name) {
    engine::Node& node = world.CreateNode(name);
    // Inactive until both components are configured, so that activation finds the flag and the
    // resting transform set.
    node.SetActive(false);
    auto& activateable = node.AddComponent<RegisteredActivateable>();
    activateable.deactivateAfterRegistration = true;
    node.AddComponent<ObjectMover>().restingTransform = &rest;
    node.SetActive(true);
    return activateable;
  }
  // Without a start the object comes from the spawner's spawn anchor; a null obj makes an entry
  // the spawner has to pass over.
  static MovableObjectsSpawner::ObjectToMove Entry(RegisteredActivateable* obj, engine::Node* start = nullptr,
                                                   bool moveToStartAtCreation = false) {
    MovableObjectsSpawner::ObjectToMove entry;
    entry.obj = obj;
    entry.startTransform = start;
    entry.moveToStartAtCreation = moveToStartAtCreation;
    return entry;
  }
  MovableObjectsSpawner& Spawner(std::vector<MovableObjectsSpawner::ObjectToMove> objects) {
    auto& spawner = world.CreateWith<MovableObjectsSpawner>("Spawner");
    spawner.transformSpawn = "Slot";
    spawner.transformView = "View";
    spawner.objectsToMove = std::move(objects);
    world.Step();  // its first frame
    return spawner;
  }

  engine::Node& slot = Anchor("Slot", {0, 0, -8}).node();
};

TEST_F(SpawnerTest, SpawnBringsAnObjectIntoViewAndStopSendsItBackToRest) {
  RegisteredActivateable& photo = Photo("Photo");
  Spawner({Entry(&photo)});
  ASSERT_FALSE(photo.node().activeSelf());

  Send("Spawn.Photo");
  world.Step();
  EXPECT_TRUE(photo.node().activeSelf());
  EXPECT_EQ(At(photo.node()), "2 0 -6") << "from the spawn anchor, one step in";
  world.Step(3);
  view.SetPosition({8, 1, 0});
  world.Step();
  EXPECT_EQ(At(photo.node()), "8 1 0") << "it keeps following the view";

  Send("Stop.Photo");
  world.Step(5);
  EXPECT_EQ(At(photo.node()), "0 0 0");
  EXPECT_TRUE(photo.node().activeSelf());
  EXPECT_FALSE(photo.node().GetComponent<ObjectMover>()->isMoving);

  // The photo already rests, yet a second stop still starts a back move, and the spawn arrives one
  // frame into it.
  Send("Stop.Photo");
  world.Step();
  Send("Spawn.Photo");
  world.Step();
  EXPECT_TRUE(photo.node().GetComponent<ObjectMover>()->isBackMovement)
      << "a spawn during a stop runs as a back move";
}

TEST_F(SpawnerTest, EventNamesSelectByTheFirstDotAndALaterEntryOfANameWins) {
  RegisteredActivateable& first = Photo("Photo.Old");
  RegisteredActivateable& second = Photo("Photo.Old");
  RegisteredActivateable& other = Photo("Map");
  engine::Node& drawer = Anchor("Drawer", {0, 6, 0}).node();
  // Two entries share the name "Photo.Old" and the later one answers to it. The event is cut at
  // its first dot into "Spawn" and "Photo.Old"; a quarter of the way from 0 6 0 to 8 0 0 is 2 4.5
  // 0.
  Spawner({Entry(&first), Entry(nullptr), Entry(&second, &drawer, true), Entry(&other)});
  EXPECT_EQ(At(second.node()), "0 6 0") << "snapped to its start at creation";

  for (const char* ignored : {"Hide.Map", "Spawn.Nothing", "Spawn", "Spawn.Photo"}) Send(ignored);
  world.Step();
  EXPECT_FALSE(other.node().activeSelf());

  Send("Spawn.Photo.Old");
  world.Step();
  EXPECT_FALSE(first.node().activeSelf());
  EXPECT_TRUE(second.node().activeSelf());
  EXPECT_EQ(At(second.node()), "2 4.5 0") << "from its own start";
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(SpawnerTest, AnAnchorThatIsNotRegisteredIsNamedAndNothingSpawns) {
  RegisteredActivateable& photo = Photo("Photo");
  MovableObjectsSpawner& spawner = Spawner({Entry(&photo)});
  // Changed after the spawner's first frame: the anchor is looked up when the event arrives, and a
  // failed lookup leaves the photo inactive.
  spawner.transformView = "Window";
  Send("Spawn.Photo");
  world.Step();
  EXPECT_FALSE(photo.node().activeSelf());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.log().Contains("transformView 'Window'"));
}

TEST_F(SpawnerTest, InVRTheViewIsTheHeadsetVariant) {
  Anchor("OXR_View", {0, 8, 0});
  VR::OXR::enabled = true;
  RegisteredActivateable& photo = Photo("Photo");
  Spawner({Entry(&photo, &rest)});
  Send("Spawn.Photo");
  world.Step(5);
  EXPECT_EQ(At(photo.node()), "0 8 0");
}

}  // namespace
}  // namespace Roadmoor::testing
