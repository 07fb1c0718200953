/*
 * These tests drive the scarecrow puzzle in a headless world: crank clicks, events and skips go
 * in, and scarecrow rotation, sent events, cameras, canvases and log lines are checked. The
 * fixture makes the crank, the car and the field centre, and a test then calls Field before
 * Puzzle, because the controller looks for its crank and scarecrows when it starts. Frames moves
 * time on in fixed steps, so timed results are checked by counting frames. Tests with several
 * cases share one world and clear away what the last pass left behind. The last test, on fitting
 * the binoculars' picture, uses a world of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/SettingsService.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/RegisteredInteractable.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "puzzles/scarecrows/BinocularsFitter.h"
#include "puzzles/scarecrows/Scarecrow.h"
#include "puzzles/scarecrows/ScarecrowPuzzleCamera.h"
#include "puzzles/scarecrows/ScarecrowPuzzleController.h"
#include "puzzles/scarecrows/SelectScarecrowPuzzleLogic.h"
#include "puzzles/scarecrows/ShowScarecroPuzzleBinoculars.h"
#include "tests/puzzles/CloseUpFixture.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

// The field: four scarecrows 20 m apart, each a metre in front of its point and facing away
// from it unless told, the crank "Crank" with its "Rotate" and "Stop", the field's centre
// at the origin and the car body placed by the test; frames of a tenth of a second.
class ScarecrowTest : public CloseUpTest {
 protected:
  // Frames(FRAME) runs exactly one step, since 0.1 / 0.1 + 0.5 truncates to 1.
  static constexpr double FRAME = 0.1;

  // The crank's node is off while its interactions are filled in, so the component has both names
  // by the time it is switched on. The same pattern of building a node switched off and then
  // activating it is used throughout these tests.
  ScarecrowTest() {
    engine::Node& crankNode = world.CreateNode("Crank");
    crankNode.SetActive(false);
    crank = &crankNode.AddComponent<RegisteredInteractable>();
    crank->_interactions = {Roadmoor::Interaction("Rotate"), Roadmoor::Interaction("Stop")};
    crankNode.SetActive(true);
    car = &world.CreateNode("CarBody");
    centre = &world.CreateNode("FieldCentre");
  }
  // The headset flag is static and outlives the fixture, so it is put back here; otherwise a
  // headset test would change the branch taken by the tests after it.
  ~ScarecrowTest() override { VR::OXR::enabled = false; }

  // The ride's camera manager.
  CameraManager& Cameras() {
    // Each call makes a new manager and hands it to the game manager, so a test calls this once
    // and keeps the reference.
    auto& cameras = world.CreateWith<CameraManager>("Cameras");
    GameManager::Instance()->cameraManager = &cameras;
    return cameras;
  }
  // A registered camera under the name, with its engine camera on its own node.
  RegisteredCamera& Registered(const char* name) {
    // The engine camera is assigned while the node is off, so the registered camera has it when it
    // wakes.
    engine::Node& node = world.CreateNode(name);
    node.SetActive(false);
    auto& camera = node.AddComponent<RegisteredCamera>();
    camera.self = &node.AddComponent<engine::Camera>();
    node.SetActive(true);
    return camera;
  }

  // The scarecrow of index i faces its point when facing[i].
  void Field(std::array<bool, 4> facing = {false, false, false, false}) {
    // Creation order runs against the index: i = 0 makes index 3 at x = 0, and i = 3 makes index 0
    // at x = 60. The array is filled by index, so scarecrows[k] and facing[k] mean the same
    // scarecrow whatever its node is called.
    for (int i = 0; i < 4; ++i) {
      engine::Node& point = world.CreateNode(fmt::format("Point{}", i));
      point.SetPosition({20.0f * static_cast<float>(i), 0, 0});
      engine::Node& node = world.CreateNode(fmt::format("Scarecrow{}", i), &point);
      node.SetActive(false);
      node.SetLocalPosition({0, 0, -1});  // the point lies along +z
      // With no rotation the scarecrow looks along +z at its point, so facing needs no turn, and
      // half a turn about the vertical makes it look away.
      if (!facing[static_cast<std::size_t>(3 - i)])
        node.SetLocalRotation(glm::angleAxis(glm::pi<float>(), engine::Vector3(0, 1, 0)));
      auto& scarecrow = node.AddComponent<Scarecrow>();
      scarecrow.index = 3 - i;  // made in reverse order: the puzzle sorts them
      scarecrows[static_cast<std::size_t>(3 - i)] = &scarecrow;
      // Activation comes last, after the index and rotation are set. A scarecrow that already
      // faces its point when it wakes is Won from the start, which several tests rely on.
      node.SetActive(true);
    }
  }

  // Starts a puzzle on whatever crank and scarecrows exist at the time, so Field has to run first
  // unless a test wants none. The start leaves the crank turning, which means that the first click
  // in a test is a stop.
  ScarecrowPuzzleController& Puzzle() {
    world.Step();  // the registry takes the crank in its first frame
    engine::Node& node = world.CreateNode("ScarecrowPuzzle");
    node.SetActive(false);
    puzzle = &node.AddComponent<ScarecrowPuzzleController>();
    // A speed of 1 gives 0.1 of rotation in a 0.1 s frame, the amount the quadrant test measures.
    puzzle->speed = 1.0f;
    puzzle->CarPlaceholder = centre;
    node.SetActive(true);
    puzzle->StartPuzzleSystem();
    puzzle->CarModel = car;
    return *puzzle;
  }

  // Adding 0.5 rounds to the nearest whole step, so a quotient that lands just under a whole
  // number does not lose a frame: 0.3 s is 3 steps and 24.8 s is 248.
  void Frames(double seconds) {
    world.world().SetHeadlessStep(FRAME);
    for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5); ++i) world.Step();
  }

  RegisteredInteractable* crank = nullptr;
  engine::Node* car = nullptr;
  engine::Node* centre = nullptr;
  // Filled by Field and indexed by Scarecrow::index; the entries stay null in a test that makes no
  // field.
  std::array<Scarecrow*, 4> scarecrows{};
  ScarecrowPuzzleController* puzzle = nullptr;
};

// The expected list grows by one event per check and is compared whole, so an early, repeated or
// foreign hint fails as well as a missing one. The checks fall at 19.9 s (nothing yet), 20.2 s,
// 45.2 s and, after a crank use, 70.2 s.
TEST_F(ScarecrowTest, HintsComeByIdleTimeBeforeAndAfterTheFirstCrankUse) {
  struct Case {
    bool useCrank;
    std::vector<std::string> events;
  };
  Listen({"VernHintTimeout", "HinttextTimeout", "FirstTimeout", "SecondTimeout", "ThirdTimeout"});
  for (const Case& c : {Case{false, {"VernHintTimeout", "HinttextTimeout"}},
                        Case{true, {"FirstTimeout", "SecondTimeout", "ThirdTimeout"}}}) {
    SCOPED_TRACE(c.useCrank);
    heard.clear();
    Field();
    ScarecrowPuzzleController& p = Puzzle();
    EXPECT_TRUE(p.isSpinning) << "the start turns the crank";
    // The click comes before any time has passed, so both cases count their idle time from the
    // same moment and differ only in which hints they get.
    if (c.useCrank) crank->HandleClick();
    std::vector<std::string> expected;
    Frames(19.9);
    EXPECT_TRUE(heard.empty());
    for (std::size_t k = 0; k < c.events.size(); ++k) {
      Frames(k == 0 ? 0.3 : 24.8);
      expected.push_back(c.events[k]);
      EXPECT_EQ(heard, expected) << "hint " << k;
      Frames(0.2);  // stays so just over 25 s after
    }
    // Two more minutes are far longer than the gap between hints, so a list that started over
    // would show up here.
    Frames(120.0);
    EXPECT_EQ(heard, expected) << "then nothing";
    // The next pass reuses this world and its crank. Listeners left on the crank would let one
    // click reach the old controller too, and leftover scarecrows would join the four that Field
    // makes next.
    p.ProceedWithoutSolve();
    crank->onClicked.RemoveAllListeners();
    for (Scarecrow* s : scarecrows) engine::Object::DestroyImmediate(&s->node());
  }
}

TEST_F(ScarecrowTest, TheCarsQuadrantTurnsItsScarecrowOrTheOnlyOneLeft) {
  struct Case {
    engine::Vector3 carAt;
    int quadrant;
  };
  // The centre is the origin, so the signs of x and z pick the quadrant. Numbering starts where
  // both are negative and goes round: (-5, -5) is 0, (5, -5) is 1, (5, 5) is 2 and (-5, 5) is 3.
  const std::vector<Case> cases = {{{5, 0, -5}, 1}, {{-5, 0, -5}, 0}, {{5, 0, 5}, 2}, {{-5, 0, 5}, 3}};
  Field();
  Puzzle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quadrant);
    car->SetPosition(c.carAt);
    EXPECT_EQ(puzzle->CarQuadrant(), c.quadrant);
    // The offsets are taken before a single frame, and exactly the scarecrow whose index equals
    // the quadrant may have grown. Four cases add only 0.1 each to a different scarecrow, so none
    // comes near facing its point.
    std::array<float, 4> before{};
    for (int i = 0; i < 4; ++i) before[static_cast<std::size_t>(i)] = scarecrows[static_cast<std::size_t>(i)]->accumulatedRotationOffest;
    Frames(FRAME);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(scarecrows[static_cast<std::size_t>(i)]->accumulatedRotationOffest > before[static_cast<std::size_t>(i)],
                i == c.quadrant)
          << "scarecrow " << i;
  }
}

TEST_F(ScarecrowTest, WithAllButOneWonThatOneTurnsInEveryQuadrant) {
  // Three face their points at creation and are Won at once, which leaves index 2 as the only one
  // still able to turn.
  Field({true, true, false, true});
  ASSERT_TRUE(scarecrows[0]->Won);
  ASSERT_FALSE(scarecrows[2]->Won);
  Puzzle();
  for (const engine::Vector3 at : {engine::Vector3(5, 0, -5), engine::Vector3(-5, 0, -5), engine::Vector3(5, 0, 5),
                                   engine::Vector3(-5, 0, 5)}) {
    car->SetPosition(at);
    const float before = scarecrows[2]->accumulatedRotationOffest;
    Frames(FRAME);
    // One frame of 0.1 s at speed 1 adds 0.1, wherever the car is. The tolerance covers float
    // rounding in the running sum.
    EXPECT_NEAR(scarecrows[2]->accumulatedRotationOffest - before, 0.1f, 1e-5f);
  }
  EXPECT_EQ(scarecrows[0]->accumulatedRotationOffest, 0.0f);
}

TEST_F(ScarecrowTest, OneStopLockingThreeSendsTheFirstAndTheThirdLockOnce) {
  Listen({"ScarecrowLocked", "LastScarecrow"});
  Field();
  ScarecrowPuzzleController& p = Puzzle();
  // Half a turn takes these three from facing away to facing their points, while index 2 stays
  // turned away and keeps the puzzle unsolved.
  for (int i : {0, 1, 3}) scarecrows[static_cast<std::size_t>(i)]->RotateByAngle(glm::pi<float>());
  EXPECT_FALSE(scarecrows[0]->isTipped) << "the lean follows the facing before the turn";
  // The order of these checks matters: asking for the lock position also brings the lean up to
  // date, so isTipped reads false before the call and true after it.
  EXPECT_TRUE(scarecrows[0]->IsInLockPosition());
  EXPECT_TRUE(scarecrows[0]->isTipped);
  crank->HandleClick();  // stop
  Frames(FRAME);
  // Three locks in one stop give two events: the first lock sends ScarecrowLocked, the second
  // sends nothing and the third sends LastScarecrow.
  EXPECT_THAT(heard, ElementsAre("ScarecrowLocked", "LastScarecrow"));
  EXPECT_EQ(p.numScarecrowsLocked, 3);
  EXPECT_FALSE(p.IsPuzzleSolved());
  EXPECT_FALSE(p.isSpinning);
}

TEST_F(ScarecrowTest, AllFourWonSolveAndAScarecrowFacingAtCreationIsNotCounted) {
  // Index 1 starts out Won, so the stop has only the other three left to lock.
  Field({false, true, false, false});
  EXPECT_TRUE(scarecrows[1]->Won);
  ScarecrowPuzzleController& p = Puzzle();
  for (int i : {0, 2, 3}) scarecrows[static_cast<std::size_t>(i)]->RotateByAngle(glm::pi<float>());
  crank->HandleClick();
  // The count holds just the locks made by the stop, so it reads 3 although the puzzle is solved.
  // Solving depends on all four being Won, not on the count reaching 4.
  EXPECT_EQ(p.numScarecrowsLocked, 3);
  EXPECT_TRUE(p.IsPuzzleSolved());
  EXPECT_FALSE(p.skipPuzzle);
  EXPECT_TRUE(world.log().Contains("CrowSystem")) << "no crow system: logged, the rest of the solve ran";
  crank->HandleClick();
  EXPECT_FALSE(p.isSpinning) << "the crank is let go at the solve";
}

TEST_F(ScarecrowTest, TheLockEventTurnsAScarecrowRoundAndLocksItUntilItIsDestroyed) {
  Field();
  Puzzle();
  // The event goes to the scarecrows themselves: they turn to face and become Won without the
  // crank being stopped, and the controller's count therefore stays at 0 to the end of the test.
  Hub().eventSystem.SendEvent(Scarecrow::LOCK_EVENT);
  Frames(FRAME);
  for (const Scarecrow* s : scarecrows) {
    EXPECT_TRUE(s->Won);
    EXPECT_GT(s->Facing(), 0.99f);
  }
  // Destroying one and sending the event again checks that a scarecrow stops listening when it
  // goes; a listener left behind would be called on a destroyed object.
  engine::Object::DestroyImmediate(&scarecrows[0]->node());
  Hub().eventSystem.SendEvent(Scarecrow::LOCK_EVENT);
  Frames(FRAME);  // would reach the destroyed one
  EXPECT_EQ(puzzle->numScarecrowsLocked, 0);
}

TEST_F(ScarecrowTest, AMissingCrankOrTooFewScarecrowsAreLoggedAndNothingTurns) {
  // The crank goes before Puzzle is called, so the start finds neither crank nor scarecrows, and
  // each lack has its own log line. The fixture's pointer is cleared because its target no longer
  // exists.
  engine::Object::DestroyImmediate(&crank->node());
  crank = nullptr;
  ScarecrowPuzzleController& p = Puzzle();
  EXPECT_TRUE(world.log().Contains("\"Crank\""));
  EXPECT_TRUE(world.log().Contains("0 scarecrows"));
  EXPECT_FALSE(p.isSpinning);
  // Ten frames have to pass with no crank and no scarecrows to work on; getting through them is
  // the check.
  Frames(1.0);
}

TEST_F(ScarecrowTest, ACrankWithoutItsRotateOrStopIsLoggedAndStillTurns) {
  // The list is replaced before the start looks the names up. Only the absent name may be logged,
  // and the crank turns all the same.
  crank->_interactions = {Roadmoor::Interaction("Stop")};
  Field();
  ScarecrowPuzzleController& p = Puzzle();
  EXPECT_EQ(world.log().Matching("no interaction \"Rotate\"").size(), 1u);
  EXPECT_TRUE(world.log().Matching("\"Stop\"").empty());
  EXPECT_TRUE(p.isSpinning);
}

TEST_F(ScarecrowTest, ASkipHidesTheFieldViewButARealSolveKeepsItAndShowsTheEnding) {
  CameraManager& cameras = Cameras();
  RegisteredCamera& ending = Registered("ScareCrowPuzzleEndingCamera");
  // The skip goes first: a real solve leaves the ending camera as the main one, which would spoil
  // the skip's check that it was not chosen.
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    world.log().Clear();
    engine::Node& player = world.CreateNode("Player Camera");
    player.SetActive(false);
    auto& registered = player.AddComponent<RegisteredCamera>();
    // The engine camera sits on a child here, and the registered camera reaches it through self,
    // so the view rectangle to watch is the child's.
    engine::Camera& view = world.CreateNode("View", &player).AddComponent<engine::Camera>();
    registered.self = &view;
    player.SetActive(true);
    // On a skip, index 0 still faces away, so the solved state can only come from the fast
    // forward. On the real solve all four are Won at creation and one stop of the crank is enough.
    Field({!skip, true, true, true});  // a real solve needs all four facing
    ScarecrowPuzzleController& p = Puzzle();
    p.ShowScareCrowPuzzle(SplitViewRenderMethod::ViewportAdjustment);
    EXPECT_EQ(view.rect.width, 0.5f);
    if (skip) {
      p.FastForwardPuzzle();
    } else {
      crank->HandleClick();
    }
    ASSERT_TRUE(p.IsPuzzleSolved());
    // Viewport adjustment narrowed the player's view to half the width. A skip gives back the full
    // width, while a real solve keeps the split and the active field view.
    EXPECT_EQ(view.rect.width, skip ? 1.0f : 0.5f);
    EXPECT_EQ(p.active, !skip);
    EXPECT_EQ(cameras.RegisteredMainCamera() == &ending, !skip);
    for (Scarecrow* s : scarecrows) engine::Object::DestroyImmediate(&s->node());
    // The next pass makes another camera and field under the same names, so these go at once, and
    // the crank drops its listeners for the new controller.
    engine::Object::DestroyImmediate(&player);
    crank->onClicked.RemoveAllListeners();
  }
}

TEST_F(ScarecrowTest, ASkipWithRenderTexturesPutsTheFieldCameraAwayAndGivesTheViewBack) {
  CameraManager& cameras = Cameras();
  RegisteredCamera* player = &Registered("Player Camera");
  // This is the camera that takes over as the main one while the field is drawn to a texture, so
  // it has to be registered before the field is shown.
  Registered("Player Camera RenderTexture");
  cameras.SetMainCamera(player, true);
  engine::Camera& field = world.CreateNode("FieldCamera").AddComponent<engine::Camera>();
  Field();
  ScarecrowPuzzleController& p = Puzzle();
  p.windmillCameraRT = &field;
  p.ShowScareCrowPuzzle(SplitViewRenderMethod::RenderTextures);
  // The skip's return to the player's camera proves something only if showing the field really
  // took the main view away first.
  ASSERT_NE(cameras.RegisteredMainCamera(), player);
  EXPECT_TRUE(field.node().activeSelf());
  p.FastForwardPuzzle();
  EXPECT_EQ(cameras.RegisteredMainCamera(), player) << "popped back to the player's view";
  EXPECT_FALSE(field.node().activeSelf());
  EXPECT_FALSE(p.active);
}

// Runs the ending once with the headset (true) and once on a flat screen (false). The inherited
// destructor resets the flag after each run.
class ScarecrowHeadsetTest : public ScarecrowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScarecrowHeadsetTest, OnlyTheHeadsetSwitchesTheCranksColliderOnAndFadesToTheEnding) {
  const bool headset = GetParam();
  // Set before the puzzle starts, because the start itself decides whether the crank's collider is
  // switched on.
  VR::OXR::enabled = headset;
  auto& handle = world.CreateNode("Handle", &crank->node()).AddComponent<engine::BoxCollider>();
  // The collider begins switched off, so finding it on in the headset shows that the start did it,
  // and finding it off on a screen shows that it was left alone.
  handle.SetEnabled(false);
  CameraManager& cameras = Cameras();
  cameras.SetMainCamera(&Registered("Player Camera"), true);
  RegisteredCamera& ending = Registered("ScareCrowPuzzleEndingCamera");
  Field({true, true, true, true});
  ScarecrowPuzzleController& p = Puzzle();
  EXPECT_EQ(handle.enabled(), headset);
  crank->HandleClick();  // the stop finds all four Won
  ASSERT_TRUE(p.IsPuzzleSolved());
  EXPECT_EQ(cameras.RegisteredMainCamera() == &ending, !headset) << "the headset fades out before the switch";
  // Five frames give the headset's fade time to finish; both displays then end on the same camera.
  Frames(0.5);
  EXPECT_EQ(cameras.RegisteredMainCamera(), &ending);
}
INSTANTIATE_TEST_SUITE_P(Displays, ScarecrowHeadsetTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Headset" : "Screen"; });

// The headset keeps the camera it renders through: only a flat screen pops the main camera.
TEST_F(ScarecrowTest, InTheHeadsetASkipWithRenderTexturesWakesThePlayersCamerasButKeepsTheMainOne) {
  VR::OXR::enabled = true;
  CameraManager& cameras = Cameras();
  RegisteredCamera& player = Registered("Player Camera");
  RegisteredCamera& textured = Registered("Player Camera RenderTexture");
  // A second camera below the textured one's node, there to show that a skip wakes the cameras
  // under that node and not just the registered one.
  engine::Camera& environment = world.CreateNode("Environment", &textured.node()).AddComponent<engine::Camera>();
  cameras.SetMainCamera(&player, true);
  engine::Camera& field = world.CreateNode("FieldCamera").AddComponent<engine::Camera>();
  Field();
  ScarecrowPuzzleController& p = Puzzle();
  p.windmillCameraRT = &field;
  p.ShowScareCrowPuzzle(SplitViewRenderMethod::RenderTextures);
  Frames(0.5);  // the headset's fade
  ASSERT_EQ(cameras.RegisteredMainCamera(), &textured);
  EXPECT_TRUE(field.node().activeSelf());
  // Both are switched off by hand so that the enabled checks after the skip can pass only if the
  // skip switched them on again.
  textured.Camera()->SetEnabled(false);
  environment.SetEnabled(false);
  p.FastForwardPuzzle();
  EXPECT_FALSE(p.active);
  EXPECT_FALSE(field.node().activeSelf());
  EXPECT_FALSE(field.enabled());
  EXPECT_TRUE(textured.Camera()->enabled());
  EXPECT_TRUE(environment.enabled());
  // Half a second more would let a faded switch complete, so an unwanted change of main camera
  // would be seen. The stack still holds a single entry.
  Frames(0.5);
  EXPECT_EQ(cameras.RegisteredMainCamera(), &textured);
  EXPECT_EQ(cameras.MainCameraStack().size(), 1u);
}

TEST_F(ScarecrowTest, TheBinocularsShowTheFieldOnAFlatScreenByViewportsWhenSettingsExist) {
  using Method = SplitViewRenderMethod;
  struct Case {
    const char* name;
    bool headset, settings, ownCanvas;
    bool shown;
    Method method;
    bool canvasOn, fallbackOn;
  };
  Field();
  ScarecrowPuzzleController& p = Puzzle();
  // The binoculars find the puzzle and the fallback canvas through registered activateables, so
  // both must exist and have had a frame to register before the first case.
  p.node().AddComponent<RegisteredActivateable>();  // "ScarecrowPuzzle"
  engine::Node& canvas = world.CreateNode("BinocularsRT");
  canvas.SetActive(false);
  engine::Node& fallback = world.CreateNode("FallbackCanvas");
  fallback.SetActive(false);
  // The activateable sits on an active node of its own and points at the canvas, so it can
  // register while the canvas is still off.
  world.CreateWith<RegisteredActivateable>("BinocularCanvas").activationTarget = &fallback;
  auto& settings = world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
  world.Step();  // the registry takes both activateables
  // With settings present the viewport method wins over the component's own; without them its own
  // method is used and a canvas comes on, its own if it has one and the registered fallback if
  // not. In the headset nothing is shown and the method stays as it was.
  for (const Case& c : {Case{"settings", false, true, true, true, Method::ViewportAdjustment, false, false},
                        Case{"no settings", false, false, true, true, Method::RenderTextures, true, false},
                        Case{"no canvas", false, false, false, true, Method::RenderTextures, false, true},
                        Case{"headset", true, false, true, false, Method::ViewportAdjustment, false, false}}) {
    SCOPED_TRACE(c.name);
    VR::OXR::enabled = c.headset;
    if (c.settings) locator.Register(settings);
    engine::Node& node = world.CreateNode("Binoculars");
    auto& binoculars = node.AddComponent<ShowScarecroPuzzleBinoculars>();
    // Every case asks for render textures, so a viewport result in the first one can only come
    // from the settings.
    binoculars.renderMethod = Method::RenderTextures;
    if (c.ownCanvas) binoculars.binocRTCanvas = &canvas;
    binoculars.ShowScareCrowPuzzle();
    EXPECT_EQ(p.active, c.shown);
    EXPECT_EQ(p.activatedRenderMethod, c.method);
    EXPECT_EQ(canvas.activeSelf(), c.canvasOn);
    EXPECT_EQ(fallback.activeSelf(), c.fallbackOn);
    if (c.headset) p.ShowScareCrowPuzzle(Method::ViewportAdjustment);  // shown by other means
    binoculars.HideScareCrowPuzzle();
    EXPECT_EQ(p.active, c.headset) << "the headset's binoculars hide nothing either";
    EXPECT_FALSE(canvas.activeSelf());
    EXPECT_FALSE(fallback.activeSelf());
    if (c.headset) p.HideScareCrowPuzzle();
    if (c.settings) locator.Deregister(settings);
    // The method outlives a hide, so it is put back by hand. Otherwise the headset case would read
    // the render textures left by the case before it instead of an untouched value.
    p.activatedRenderMethod = Method::ViewportAdjustment;
    engine::Object::DestroyImmediate(&node);
  }
}

TEST_F(ScarecrowTest, TheFieldCamerasNodeAndCameraSwitchTogetherAndItsControllerOnlyGoesOff) {
  engine::Node& node = world.CreateNode("FieldView");
  auto& camera = node.AddComponent<engine::Camera>();
  auto& view = node.AddComponent<ScarecrowPuzzleCamera>();
  view.camera = &camera;
  auto& controller = world.CreateWith<PlayerCameraController>("Look");
  view.controller = &controller;
  // Off comes first because the node and camera start out on, so each of the two calls makes a
  // real change.
  for (const bool active : {false, true}) {
    view.SetActive(active);
    EXPECT_EQ(node.activeSelf(), active);
    EXPECT_EQ(camera.enabled(), active);
  }
  // Only the look controller is switched off; the camera and its node stay on, so the field is
  // still drawn.
  view.DisableCameraController();
  EXPECT_FALSE(controller.enabled());
  EXPECT_TRUE(camera.enabled());
  EXPECT_TRUE(node.activeSelf());
}

TEST_F(ScarecrowTest, FiveSecondsAfterCreationTheThirdLogicWakesOrOneErrorSaysThereIsNone) {
  world.world().SetHeadlessStep(FRAME);
  // Three logics let the last one be woken; two leave no third, which has to give exactly one log
  // line.
  for (const std::size_t count : {std::size_t{3}, std::size_t{2}}) {
    SCOPED_TRACE(count);
    world.log().Clear();
    std::vector<engine::Ref<RegisteredPuzzleSystem>> logics;
    for (std::size_t i = 0; i < count; ++i) {
      engine::Node& node = world.CreateNode(fmt::format("Logic{}{}", count, i));
      node.SetActive(false);
      logics.emplace_back(&node.AddComponent<ScarecrowPuzzleController>());
    }
    engine::Node& selector = world.CreateNode("Selector");
    selector.SetActive(false);
    // The list is filled while the selector is off, so it is complete when the five seconds begin.
    selector.AddComponent<SelectScarecrowPuzzleLogic>().puzzles = logics;
    selector.SetActive(true);
    // 49 steps of 0.1 s reach 4.9 s, just short of the limit, and three more reach 5.2 s. The
    // margin on both sides keeps rounding in the summed time from deciding the result.
    for (int i = 0; i < 49; ++i) world.Step();
    EXPECT_FALSE(logics.back()->node().activeSelf()) << "not before 5 s";
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_EQ(logics.back()->node().activeSelf(), count == 3);
    EXPECT_EQ(world.log().Matching("no third puzzle").size(), count == 3 ? 0u : 1u);
  }
}

TEST(BinocularsFitterTest, TheBinocularsKeepThirtyToSeventeenAndStripesFillTheRest) {
  engine::testing::HeadlessWorld world;
  engine::Node& canvasNode = world.CreateNode("Canvas");
  canvasNode.SetActive(false);
  auto& canvas = canvasNode.AddComponent<engine::RectTransform>();
  canvas.SetSizeDelta({1920, 1080});
  const auto child = [&](const char* name) { return &world.CreateNode(name, &canvasNode).AddComponent<engine::RectTransform>(); };
  auto& fitter = canvasNode.AddComponent<BinocularsFitter>();
  // The fitter gets all its rectangles before the canvas wakes, so the first fit already has
  // everything it needs to size.
  fitter.parentCanvasRect = &canvas;
  fitter.binocularsRect = child("Binoculars");
  fitter.additionalStripe1Rect = child("Stripe1");
  fitter.additionalStripe2Rect = child("Stripe2");
  canvasNode.SetActive(true);

  struct Case {
    engine::Vector2 canvas, binoculars, stripe, stripeAt;
  };
  // Set after creation: the second is fitted on the change of size alone.
  for (const Case& c : {Case{{1920, 1080}, {1905.88f, 1080}, {7.06f, 1080}, {956.47f, 0}},
                        Case{{1000, 1000}, {1000, 566.67f}, {1000, 216.67f}, {0, 391.67f}}}) {
    SCOPED_TRACE(c.canvas.x);
    canvas.SetSizeDelta(c.canvas);
    // Both components must lie within 0.01, since the expected values are rounded to two decimals.
    const auto near = [](engine::Vector2 a, engine::Vector2 b) { return glm::all(glm::lessThan(glm::abs(a - b), engine::Vector2(0.01f))); };
    EXPECT_TRUE(near(fitter.binocularsRect->sizeDelta(), c.binoculars));
    EXPECT_TRUE(near(fitter.additionalStripe1Rect->sizeDelta(), c.stripe));
    EXPECT_TRUE(near(fitter.additionalStripe2Rect->sizeDelta(), c.stripe));
    EXPECT_TRUE(near(fitter.additionalStripe1Rect->anchoredPosition(), c.stripeAt));
    // The second stripe mirrors the first about the canvas centre, so one expected position serves
    // for both.
    EXPECT_TRUE(near(fitter.additionalStripe2Rect->anchoredPosition(), -c.stripeAt));
  }
}

}  // namespace
}  // namespace Roadmoor::testing
