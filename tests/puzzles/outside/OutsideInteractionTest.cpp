/*
 * Drives the outside puzzle frame by frame through a simulated world and checks three things: the
 * ride along the spline, the shortcut taken in VR, and the balance of the global interaction
 * mutes. The fixture's constructor builds the scene once per test, then `Puzzle()` wires a puzzle
 * to that scene and the test starts it. Time advances through `world.Step` and `StepSeconds`, so
 * each expectation holds for a certain moment of the ride. Tests copy the mute stack before
 * starting a puzzle and compare it after the solve.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineFollower.h"
#include "engine/timeline/PlayableDirector.h"
#include "interaction/RegisteredDirector.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "puzzles/outside/OutsideInteractionPuzzle.h"
#include "tests/puzzles/CloseUpFixture.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

// Outside the car: the outside camera on a follower of a 10 m spline (1 s at 10 m/s), a light
// of intensity 4, the interactables "Gate" and "Well" (not usable yet), "LockedBox", the
// driver, and "SubtitleDirector" with its timeline director.
class OutsideInteractionTest : public CloseUpTest {
 protected:
  // Nodes are switched off while their components and fields are set, so whatever runs on
  // activation finds them wired.
  OutsideInteractionTest() {
    GameManager::Instance()->cameraManager = &world.CreateWith<CameraManager>("Cameras");
    engine::Node& road = world.CreateNode("Road");
    auto& spline = road.AddComponent<engine::splines::Spline>();
    for (const engine::Vector3 at : {engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 10)})
      world.CreateNode("Point", &road).AddComponent<engine::splines::SplineControlPoint>().node().SetPosition(at);
    engine::Node& cameraNode = world.CreateNode("OutsideCam");
    cameraNode.SetActive(false);
    outsideCam = &cameraNode.AddComponent<RegisteredCamera>();
    outsideCam->self = &cameraNode.AddComponent<engine::Camera>();
    follower = &cameraNode.AddComponent<engine::splines::SplineFollower>();
    follower->SetSpline(&spline);
    follower->SetSpeed(10.0f);
    cameraNode.SetActive(true);
    light = &world.CreateWith<engine::Light>("Lamp");
    light->intensity = 4.0f;
    // The order matters: `Usable()` reads indices 0 and 1 (Gate, Well), and the last test reads
    // index 2 (LockedBox).
    for (const char* name : {"Gate", "Well", "LockedBox"}) {
      engine::Node& node = world.CreateNode(name);
      node.SetActive(false);
      auto& object = node.AddComponent<RegisteredInteractable>();
      node.SetActive(true);
      object.SetIsInteractable(false);
      objects.push_back(&object);
    }
    driver = &world.CreateNode("Driver");
    engine::Node& directorNode = world.CreateNode(OutsideInteractionPuzzle::SUBTITLE_DIRECTOR);
    directorNode.SetActive(false);
    auto& timeline = directorNode.AddComponent<engine::PlayableDirector>();
    timeline.playOnAwake = false;
    timeline.extrapolationMode = engine::DirectorWrapMode::None;
    directorNode.AddComponent<RegisteredDirector>();
    directorNode.SetActive(true);
    world.Step();
  }
  // The VR flag is static and outlives the fixture; left on, it would turn later tests into VR
  // runs.
  ~OutsideInteractionTest() override { VR::OXR::enabled = false; }

  // "Nowhere" has no node and stands between the two real names, so a lookup that gave up at the
  // first miss would leave Well unusable. The frame stepped at the end lets the puzzle settle
  // before a test copies the mute stack.
  OutsideInteractionPuzzle& Puzzle(bool timeline) {
    engine::Node& node = world.CreateNode("Outside");
    node.SetActive(false);
    auto& puzzle = node.AddComponent<OutsideInteractionPuzzle>();
    puzzle.outsideCam = outsideCam;
    puzzle.splineController = follower;
    puzzle.interactables = {"Gate", "Nowhere", "Well"};
    puzzle.finishInteraction = "GateOpened";
    puzzle.lightOnAlongSpline = light;
    puzzle.driverContainer = driver;
    if (timeline) puzzle.timelineBeforeSolve = std::make_shared<engine::TimelineAsset>("Farewell", 0.5);
    node.SetActive(true);
    world.Step();
    return puzzle;
  }
  // Returns a copy of the whole stack, so a leftover entry shows up even where the overall enabled
  // flag reads the same.
  std::vector<bool> MuteStack() { return GameManager::Instance()->globalInteractableState.areInteractionsGloballyEnabled; }
  bool Usable() { return objects[0]->IsInteractable() && objects[1]->IsInteractable(); }
  void Finish() { Hub().eventSystem.SendEvent("GateOpened"); }

  RegisteredCamera* outsideCam = nullptr;
  engine::splines::SplineFollower* follower = nullptr;
  engine::Light* light = nullptr;
  engine::Node* driver = nullptr;
  std::vector<RegisteredInteractable*> objects;
};

TEST_F(OutsideInteractionTest, TheCameraRidesOutBrighteningTheLightThenTheInteractablesAreUsable) {
  OutsideInteractionPuzzle& p = Puzzle(false);
  const std::vector<bool> before = MuteStack();
  p.StartPuzzleSystem();
  EXPECT_EQ(GameManager::Instance()->CameraManager()->RegisteredMainCamera(), outsideCam);
  EXPECT_FALSE(GameManager::Instance()->globalIsInteractablesEnabled());
  world.Step();
  EXPECT_LT(light->intensity, 0.5f) << "near zero at the spline's start";
  // About half of the 1 s ride: the relative position is near 0.5 and the light near 2. The
  // tolerance of 0.5 equals an eighth of the spline.
  world.StepSeconds(0.5);
  EXPECT_NEAR(light->intensity, 4.0f * follower->RelativePosition(), 0.5f);
  EXPECT_FALSE(Usable());
  // Brings the total to just over 1.1 s, past the ride's end.
  world.StepSeconds(0.6);
  EXPECT_EQ(light->intensity, 4.0f) << "the remembered intensity at the end, not its last value below";
  EXPECT_TRUE(Usable());
  EXPECT_FALSE(world.log().Contains("Nowhere")) << "a name without an object is skipped";
  EXPECT_TRUE(p.atSplinesEnd);
  EXPECT_TRUE(GameManager::Instance()->globalIsInteractablesEnabled());
  EXPECT_TRUE(driver->activeSelf());

  Finish();
  world.Step();
  EXPECT_TRUE(p.IsPuzzleSolved());
  EXPECT_EQ(MuteStack(), before);
  int solves = 0;
  // Added after the first solve, so the count covers the second finish alone.
  p.onPuzzleSolved.AddListener(engine::Delegate<void()>([&] { ++solves; }));
  Finish();
  world.Step();
  EXPECT_EQ(solves, 0) << "a second finish is harmless";
  EXPECT_EQ(MuteStack(), before);
}

TEST_F(OutsideInteractionTest, InVrTheRideIsSkippedAndTheInteractablesAreUsableOnTheFirstFrame) {
  VR::OXR::enabled = true;
  OutsideInteractionPuzzle& p = Puzzle(false);
  p.StartPuzzleSystem();
  EXPECT_FALSE(driver->activeSelf());
  // Checked before any frame is stepped: the start itself must put the follower at the end.
  EXPECT_EQ(follower->RelativePosition(), 1.0f);
  world.Step();
  EXPECT_TRUE(Usable());
  EXPECT_EQ(light->intensity, 4.0f);
}

TEST_F(OutsideInteractionTest, EveryWayToTheSolveLeavesTheMuteStackAsItWas) {
  struct Case {
    const char* name;
    bool timeline;
    double finishAfter;  // seconds after the start; the spline's end is at 1 s
  };
  for (const Case c : {Case{"early, no timeline", false, 0.2}, Case{"early, a timeline", true, 0.2},
                       Case{"at the end, a timeline", true, 1.5}}) {
    SCOPED_TRACE(c.name);
    // The scene is shared by all three cases, so what the previous one moved or hid is put back
    // first.
    follower->SetRelativePosition(0.0f);
    follower->Pause();
    objects[2]->node().SetActive(true);
    OutsideInteractionPuzzle& p = Puzzle(c.timeline);
    // Taken after the puzzle exists but before it starts, because starting it mutes interactions.
    const std::vector<bool> before = MuteStack();
    p.StartPuzzleSystem();
    world.StepSeconds(c.finishAfter);
    Finish();
    world.Step();
    if (!c.timeline) {
      EXPECT_TRUE(p.IsPuzzleSolved()) << "at once";
    } else {
      EXPECT_FALSE(p.IsPuzzleSolved()) << "the timeline plays first";
      EXPECT_FALSE(objects[2]->node().activeSelf()) << "LockedBox hidden";
      // In the 1.5 s case the ride's end has already lifted its mute, so this one comes from the
      // finish.
      EXPECT_FALSE(GameManager::Instance()->globalIsInteractablesEnabled());
      // Outlasts the 0.5 s timeline.
      world.StepSeconds(1.0);
      EXPECT_TRUE(p.IsPuzzleSolved());
    }
    // Compared while the puzzle still exists, so the solve has to restore the stack, not the
    // teardown.
    EXPECT_EQ(MuteStack(), before);
    // Otherwise the old puzzle would still be around when the next case sends the same finish
    // event.
    engine::Object::Destroy(&p.node());
    world.Step();
  }
}

}  // namespace
}  // namespace Roadmoor::testing
