/*
 * Plays the cable box of TrunkEscapePuzzle through button clicks and checks the wiring, bulbs,
 * drawn lines, sounds, camera, look control and gamepad navigation that follow. Box() has to come
 * first: it builds the node tree, fills the shared puzzle and overlay pointers that the other
 * helpers dereference, and steps once so that the puzzle's start-up is done. Run() then starts the
 * puzzle and clears the logs, and Wire() clicks a start and then an end. Sounds are read back in
 * two ways: the count of play failures in the world log, and the last event path left on the
 * emitter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "puzzles/PuzzleTypes.h"
#include "puzzles/cablebox/CableEndView.h"
#include "puzzles/cablebox/CableNode.h"
#include "puzzles/cablebox/CableStartView.h"
#include "puzzles/cablebox/CableView.h"
#include "puzzles/cablebox/TrunkEscapePuzzle.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::testing {
namespace {

using engine::audio::AudioRuntime;
using S = SymbolType;
using C = ColorType;

CableData Cable(S symbol, C color) {
  CableData data;
  data.symbolType = symbol;
  data.colorType = color;
  return data;
}
// A list left empty puts no demand on that property, so Wants({S::Cross}, {}) is met by a pink
// cross. With isUndesired the lists name what the end refuses instead: pink and green listed, a
// blue circle is accepted.
DesiredCableData Wants(std::vector<S> symbols, std::vector<C> colors, bool isUndesired = false) {
  DesiredCableData desired;
  desired.symbolTypes = std::move(symbols);
  desired.colorTypes = std::move(colors);
  desired.isUndesired = isUndesired;
  return desired;
}

// The box on the ride's interface root: starts on the left, ends on the right, each end's
// plug half a metre right of it. The UI emitter fails on play, so each sound that reaches
// it leaves one error line and its path on the emitter.
class CableBoxTest : public UIManagerTest {
 protected:
  CableBoxTest() {
    RegisterPuzzleTypes();
    input.SetInputMiddleware(&middleware);
    // Mouse is the starting device for these tests; those about touch or gamepad overwrite it
    // before the step that should notice it.
    middleware.LastInputSource = InputSource::Mouse;
    sound._emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    sound._eventConfig = std::make_shared<SoundService_EventConfig>();
    sound._disableBankLoading = true;
    emitter = &world.CreateNode("UI", &sound.node()).AddComponent<engine::audio::SoundEventEmitter>();
    locator.Register(sound);
    bool done = false;
    sound.initFinished += Tarnwick::ServiceLoader::InitEvent::Listener([&done](auto*, bool) { done = true; });
    sound.InitService();
    // Initialisation reports through the listener above, so the world is stepped until the flag is
    // set. The limit of 20 frames keeps a service that does not report from hanging the test.
    for (int i = 0; i < 20 && !done; ++i) world.Step();
    // Registered after the start-up, so the failure concerns the sounds of the test itself. "UI"
    // is the name of the node that carries the emitter.
    AudioRuntime::Instance().FailCall("SoundEventEmitter.Play", engine::audio::Result::ERR_INTERNAL, "UI");
    world.log().Clear();  // the bankless audio start-up's own complaints
  }
  // The audio runtime is a singleton that outlives the fixture, so a failure left behind would
  // also hit the sounds of the next test.
  ~CableBoxTest() override { AudioRuntime::Instance().ClearFailures(); }

  // The standard box: three wires, the third end refusing pink and green.
  TrunkEscapePuzzle& Box() {
    // Start i fits end i: the cross by symbol, the green line by colour, and the blue circle
    // because blue is not on the refused list. Wiring 0-0, 1-1 and 2-2 therefore solves the box,
    // while the line cable on end 0 fails by its symbol.
    return Box({Cable(S::Cross, C::Pink), Cable(S::Line, C::Green), Cable(S::Circle, C::Blue)},
               {Wants({S::Cross}, {}), Wants({}, {C::Green}), Wants({}, {C::Pink, C::Green}, true)});
  }
  // The two lists may differ in length, which lets a test leave a start over once the ends are
  // taken. The references are filled by hand here, as a scene would bring them.
  TrunkEscapePuzzle& Box(const std::vector<CableData>& starts, const std::vector<DesiredCableData>& ends) {
    engine::Node& root = world.CreateNode("CableBox");
    // The root stays inactive while components are added and linked, so they wake with their
    // references in place when it is switched on at the end.
    root.SetActive(false);
    puzzle = &root.AddComponent<TrunkEscapePuzzle>();
    puzzle->uiCamera = &world.CreateNode("BoxCamera", &root).AddComponent<engine::Camera>();
    puzzle->cableBoxUI = overlay = &Menu<MenuOverlayBase>("CableBoxUI");
    // Four different paths, so that the path left on the emitter tells which sound was played
    // last.
    puzzle->_attachCorrectWireSoundEvent = "event:/trunk/correct";
    puzzle->_attachWrongWireSoundEvent = "event:/trunk/wrong";
    puzzle->_grabWireSoundEvent = "event:/trunk/grab";
    puzzle->_solvedSoundEvent = "event:/trunk/solved";
    for (std::size_t i = 0; i < starts.size(); ++i) {
      engine::Node& node = world.CreateNode(fmt::format("Start{}", i), &root);
      // The index is the height: Start2 stands at (-1, 2, 0) and End2 opposite it at (1, 2, 0), so
      // a line drawn to the wrong row shows in its end points.
      node.SetPosition({-1.0f, static_cast<float>(i), 0.0f});
      node.AddComponent<CableStart>().cableData = starts[i];
      engine::Node& button = world.CreateNode("Button", &node);
      auto& view = button.AddComponent<CableStartView>();
      view.button = &button.AddComponent<engine::Button>();
      view.selectionFrame = &world.CreateNode("Frame", &button).AddComponent<engine::Image>();
      engine::Node& cable = world.CreateNode("Cable", &node);
      auto& line = cable.AddComponent<engine::LineRenderer>();
      // The tests count on cableViews[i] being the cable of start i, which is why a cable is made
      // under its own start.
      auto& cableView = cable.AddComponent<CableView>();
      cableView.lineRenderer = &line;
      cableView.cableCapTransform = &world.CreateNode("Cap", &cable);
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
      engine::Node& node = world.CreateNode(fmt::format("End{}", i), &root);
      node.SetPosition({1.0f, static_cast<float>(i), 0.0f});
      node.AddComponent<CableEnd>().desiredCableData = ends[i];
      engine::Node& button = world.CreateNode("Button", &node);
      auto& view = button.AddComponent<CableEndView>();
      view.button = &button.AddComponent<engine::Button>();
      view.lightBulb = &button.AddComponent<engine::MeshRenderer>();
      // The ends share the same three material objects, so a bulb's state can be read by comparing
      // pointers.
      view.neutralMaterial = neutral;
      view.successMaterial = success;
      view.failureMaterial = failure;
      view.attachTransform = &world.CreateNode("Plug", &button);
      // The plug is set off from the button so that a line drawn to the button instead of the plug
      // fails the position checks.
      view.attachTransform->SetLocalPosition({0.5f, 0.0f, 0.0f});
    }
    // Must follow the creation of the pieces it collects and precede the activation, because the
    // puzzle's Start() walks the lists filled here.
    puzzle->AutoFillModelViewReferences();
    root.SetActive(true);
    world.Step();  // the scene start's set-up
    return *puzzle;
  }

  CableStartView& StartView(std::size_t i) { return *puzzle->startModelViews.at(i).cableView; }
  CableEndView& EndView(std::size_t i) { return *puzzle->endModelViews.at(i).cableView; }
  engine::LineRenderer& Line(std::size_t i) { return *puzzle->cableViews.at(i)->lineRenderer; }
  // As the input module clicks: only an interactable button.
  static void Click(engine::Button& button) {
    // A click on a start that is already connected is dropped here without a word.
    if (button.IsInteractable()) button.Click();
  }
  // The order matters: the first click makes the start current and the second uses it up. If the
  // start is already connected, its click is dropped and the end is pressed with no start chosen,
  // which unplugs the cable it holds.
  void Wire(std::size_t start, std::size_t end) {
    Click(*StartView(start).button);
    Click(*EndView(end).button);
  }
  void Run() {
    puzzle->StartPuzzleSystem();
    // The overlay is pushed as a request that is carried out in a later frame, so the box is not
    // the top menu right after the start. Both logs are cleared afterwards, so that later counts
    // begin with the player's clicks.
    world.Step(2);
    log.Clear();
    world.log().Clear();
  }
  // Works through the forced play failure, which logs one line per sound. Tests take the count
  // before an action and compare the difference.
  [[nodiscard]] int Plays() { return static_cast<int>(world.log().Matching("SoundEventEmitter.Play").size()); }
  [[nodiscard]] engine::Material* Bulb(std::size_t i) { return EndView(i).lightBulb->sharedMaterials.at(0).get(); }
  // What the navigation will select; the request is consumed.
  [[nodiscard]] engine::Selectable* Requested() {
    engine::Selectable* requested = input.navigationRequestHandler.PendingNavigationRequest();
    // Without this a request left by an earlier click would be taken for the answer to the next
    // one.
    input.navigationRequestHandler.ClearNavigationRequest();
    return requested;
  }

  // The devices and the sound service are made in member initialisers, because the constructor
  // body already links them.
  InputMiddleware_Dummy& middleware = world.CreateWith<InputMiddleware_Dummy>("Devices");
  SoundService& sound = world.CreateWith<SoundService>("Sound");
  engine::audio::SoundEventEmitter* emitter = nullptr;
  std::shared_ptr<engine::Material> neutral = std::make_shared<engine::Material>(),
                                    success = std::make_shared<engine::Material>(),
                                    failure = std::make_shared<engine::Material>();
  TrunkEscapePuzzle* puzzle = nullptr;
  MenuOverlayBase* overlay = nullptr;
};

TEST_F(CableBoxTest, TheSceneStartShowsEveryPieceUnwiredAndTracesItsWay) {
  Box();
  EXPECT_TRUE(world.log().Contains("[CableBox] TrunkEscapePuzzle:Start() -> foreach in startModelViews | list count: 3"));
  EXPECT_TRUE(world.log().Contains("[CableBox] TrunkEscapePuzzle:Start() -> foreach in endModelViews | list count: 3"));
  // The "next" line is written once per start, so three matches show that the loop reached the
  // last piece.
  EXPECT_EQ(world.log().Matching("[CableBox] TrunkEscapePuzzle:Start() -> foreach in startModelViews | next").size(), 3u);
  EXPECT_FALSE(puzzle->uiCamera->enabled());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Bulb(i), neutral.get()) << i;
    EXPECT_FALSE(Line(i).enabled()) << i;
    EXPECT_EQ(StartView(i).model().Get(), puzzle->startModelViews[i].cable.Get());
  }
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CableBoxTest, StartingPushesTheBoxAndTintsTheButtonsForTheDevice) {
  Box();
  // Set before Run(), since the tint is chosen from the last device at the moment the puzzle
  // starts.
  middleware.LastInputSource = InputSource::Touch;
  Run();
  EXPECT_EQ(ui->TopMenu(), overlay);
  EXPECT_TRUE(puzzle->uiCamera->enabled());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(StartView(i).button->colors.highlightedColor, engine::Color(1, 1, 1, 0)) << "no hover tint on touch";
    EXPECT_EQ(EndView(i).button->colors.pressedColor, engine::ColorBlock{}.pressedColor) << "the other colours stay";
  }
  // Field and event are changed together, so a handler sees the gamepad whichever of the two it
  // reads.
  middleware.LastInputSource = InputSource::Gamepad;
  middleware.OnLastInputSourceChanged.Invoke(InputSource::Gamepad);
  EXPECT_EQ(EndView(2).button->colors.highlightedColor, engine::Color(1, 1, 1, 1));
}

TEST_F(CableBoxTest, StartingStopsTheLookAboveTheTrunkCameraForGood) {
  engine::Node& rig = world.CreateNode("PlayerLook");
  auto& look = rig.AddComponent<PlayerCameraController>();
  // The look control sits two levels above the camera, with "Mount" between them, so a search that
  // stopped at the direct parent would miss it.
  engine::Node& trunk = world.CreateNode("Trunk Camera", &world.CreateNode("Mount", &rig));
  trunk.SetActive(false);
  trunk.AddComponent<engine::Camera>();
  trunk.AddComponent<RegisteredCamera>();
  trunk.SetActive(true);
  Box();
  Run();
  EXPECT_FALSE(look.enabled());
  Wire(0, 0);
  Wire(1, 1);
  Wire(2, 2);
  ASSERT_TRUE(puzzle->IsPuzzleSolved());
  EXPECT_FALSE(look.enabled()) << "the solve does not give the look back";
}

TEST_F(CableBoxTest, InVRTheBackdropHoldsTheBoxAndTakesEachBulbAgainWhenItChanges) {
  VR::OXR::enabled = true;
  auto& box = world.CreateWith<VR::OXRBlackBackgroundBox>("BlackBox");
  box.Renderer = &world.CreateWith<engine::MeshRenderer>("BoxMesh");
  auto& rig = world.CreateWith<VR::OXR_Rig>("Rig");
  rig.blackBackgroundBox = &box;
  VR::OXR_Rig::staticRig = &rig;
  engine::Node& trunk = world.CreateNode("Trunk");
  engine::Node& lid = world.CreateNode("Lid", &trunk);
  lid.AddComponent<engine::MeshRenderer>();
  Box();
  // Puts the overlay beside the lid under the trunk. The backdrop is expected to hold both at the
  // start, while the bulbs, which belong to the separate CableBox tree, are not yet in its list.
  overlay->node().SetParent(&trunk, true);
  const auto held = [&] {
    std::vector<std::string> names;
    // A held node may have been destroyed since it was added; the placeholder keeps the list
    // readable instead of following a null reference.
    for (const auto& added : box.originalRenderQueues()) names.push_back(added.node ? added.node->name() : "gone");
    return names;
  };
  // Taken as a baseline instead of assuming zero: the start adds the puzzle's lock and the overlay
  // brings the interface's own, and both must be gone at the end.
  const int locks = box.LockCounter();
  puzzle->StartPuzzleSystem();
  EXPECT_GT(box.LockCounter(), locks) << "shown for the box";
  EXPECT_EQ(held(), (std::vector<std::string>{"Lid", "CableBoxUI"}));
  world.Step(2);
  Wire(0, 0);
  EXPECT_EQ(held().back(), "Button") << "the bulb went out and back in with its new material";
  Wire(1, 1);
  Wire(2, 2);
  ASSERT_TRUE(puzzle->IsPuzzleSolved());
  world.Step(2);  // the overlay's pop lets the interface's own lock go too
  EXPECT_EQ(box.LockCounter(), locks) << "hidden again at the solve";
}

TEST_F(CableBoxTest, MovingAWireToATakenEndFreesTheStartThatHeldIt) {
  Box();
  Run();
  Wire(0, 0);
  EXPECT_TRUE(Line(0).enabled());
  EXPECT_EQ(Line(0).positions().back(), EndView(0).attachTransform->position());
  EXPECT_FALSE(StartView(0).button->interactable()) << "a connected start cannot be chosen again";
  EXPECT_FALSE(StartView(0).selectionFrame->node().activeSelf());
  EXPECT_EQ(Bulb(0), success.get());
  EXPECT_EQ(emitter->eventPath, "event:/trunk/correct");

  Click(*StartView(1).button);
  EXPECT_TRUE(StartView(1).selectionFrame->node().activeSelf());
  EXPECT_EQ(emitter->eventPath, "event:/trunk/grab");
  // End 0 still holds cable 0, so this one click has to release start 0 and connect start 1. The
  // checks below read the release first and then the new connection.
  Click(*EndView(0).button);
  EXPECT_TRUE(StartView(0).button->interactable()) << "the start that held the end is free again";
  EXPECT_FALSE(Line(0).enabled());
  // The cap goes back to the cable's own origin; otherwise it would stay hanging at the plug after
  // the line is hidden.
  EXPECT_EQ(puzzle->cableViews[0]->cableCapTransform->localPosition(), engine::Vector3(0.0f));
  EXPECT_TRUE(Line(1).enabled());
  EXPECT_EQ(Line(1).positions().front(), Line(1).node().position());
  EXPECT_EQ(Line(1).positions().back(), EndView(0).attachTransform->position());
  EXPECT_EQ(Bulb(0), failure.get()) << "a line cable on the cross end";
  EXPECT_EQ(emitter->eventPath, "event:/trunk/wrong");
  // The choice is used up by the connection, so a further click on an end counts as one without a
  // start.
  EXPECT_EQ(puzzle->currentStartView.Get(), nullptr);
  EXPECT_FALSE(puzzle->IsPuzzleSolved());
}

TEST_F(CableBoxTest, AnEndPressedWithNoStartChosenLosesItsCableAndDoesNotSolve) {
  Box();
  Run();
  Wire(0, 0);
  // Counted after the wiring, so the difference of one is the sound of the unplugging alone.
  const int plays = Plays();
  Click(*EndView(0).button);
  EXPECT_FALSE(Line(0).enabled());
  EXPECT_EQ(Bulb(0), neutral.get());
  EXPECT_TRUE(StartView(0).button->interactable());
  EXPECT_EQ(Plays(), plays + 1);
  EXPECT_EQ(emitter->eventPath, "event:/trunk/wrong");
  EXPECT_FALSE(puzzle->IsPuzzleSolved());
}

TEST_F(CableBoxTest, TheLastSatisfyingWirePlaysTheSolvedSoundOnceAndSolves) {
  Box();
  Run();
  Wire(2, 0);  // a circle on the cross end
  EXPECT_EQ(Bulb(0), failure.get());
  // Takes end 0 away from the circle, which frees start 2. Without that release the next line's
  // click on start 2 would be dropped.
  Wire(0, 0);
  Wire(2, 2);
  EXPECT_EQ(Bulb(2), success.get()) << "blue is not refused";
  EXPECT_FALSE(puzzle->IsPuzzleSolved());
  const int plays = Plays();
  Wire(1, 1);
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
  EXPECT_EQ(Plays(), plays + 3) << "grab, correct, solved";
  EXPECT_EQ(emitter->eventPath, "event:/trunk/solved");
  EXPECT_FALSE(puzzle->uiCamera->enabled());
  // The camera goes off in the same call as the solve, but the overlay's pop needs frames to be
  // carried out.
  world.Step(2);
  EXPECT_NE(ui->TopMenu(), overlay) << "the box is popped";
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Bulb(i), success.get()) << i;
}

TEST_F(CableBoxTest, OnAGamepadChoosingAStartSelectsTheFirstFreeEnd) {
  // Three starts for two ends, so that after two wirings a start can still be chosen while no end
  // is free.
  Box({Cable(S::Cross, C::Pink), Cable(S::Line, C::Green), Cable(S::Circle, C::Blue)},
      {Wants({}, {}), Wants({}, {})});
  Run();
  Click(*StartView(0).button);
  EXPECT_EQ(Requested(), nullptr) << "nothing on a mouse";
  Click(*EndView(0).button);

  middleware.LastInputSource = InputSource::Gamepad;
  Click(*StartView(1).button);
  // End 0 was connected with the mouse above, so the first free one is end 1.
  EXPECT_EQ(Requested(), EndView(1).button.Get());
  Click(*EndView(1).button);
  Click(*StartView(2).button);
  EXPECT_EQ(Requested(), EndView(0).button.Get()) << "the first end when every end is connected";
}

TEST_F(CableBoxTest, AStartWithoutACableAtItsIndexDrawsNothingAndSaysSo) {
  Box();
  // Cables are found by the index of their start, so dropping the last leaves start 2 with none
  // while the other two keep theirs.
  puzzle->cableViews.pop_back();
  Run();
  Wire(2, 2);
  EXPECT_EQ(world.log().Matching("[CableBox] no cable drawn for the start 'Start2'").size(), 1u);
  EXPECT_EQ(Bulb(2), success.get()) << "the end still shows the wiring";
}

TEST_F(CableBoxTest, WithoutMouseOrTouchTheBoxSolvesAsItStarts) {
  Box();
  puzzle->onPuzzleStarted.AddListener({puzzle, &TrunkEscapePuzzle::OnNoMouseOrTouchPlatform});
  // Called directly instead of through Run(), because the solve has to be seen before a frame
  // passes, while the overlay's push is still waiting.
  puzzle->StartPuzzleSystem();
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
  // Long enough for a push that had not been cancelled to appear as the top menu.
  world.Step(3);
  EXPECT_NE(ui->TopMenu(), overlay) << "the pending push is cancelled";
  EXPECT_FALSE(puzzle->uiCamera->enabled());
}

}  // namespace
}  // namespace Roadmoor::testing
