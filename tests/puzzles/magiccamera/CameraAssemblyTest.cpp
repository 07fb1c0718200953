/*
 * Plays the assembly of a magic camera: parts fly from the glove box to the side the body is
 * turned to, or are refused, until each is on its correct side. The constructor brings up a sound
 * service and makes playing fail on purpose, so an attempt leaves a log line that can be counted.
 * Assembly builds the puzzle before its pieces, and Start runs it and empties the log. Click, Land
 * and TurnTo then act through the selection controller. Their waits have to outlast the lock that
 * follows a turn, a shake or a flight.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/SoundEventEmitter.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Renderer.h"
#include "interaction/movement/ObjectMovementHandler.h"
#include "presentation/audio/SoundService.h"
#include "presentation/audio/SoundService_EmitterConfig.h"
#include "presentation/audio/SoundService_EventConfig.h"
#include "puzzles/PuzzleSystemController.h"
#include "puzzles/magiccamera/AssembleMagicCameraPuzzleSystem3D.h"
#include "puzzles/magiccamera/HoloObject.h"
#include "puzzles/magiccamera/MagicCamera.h"
#include "puzzles/magiccamera/MagicCameraPart.h"
#include "tests/puzzles/CloseUpFixture.h"

namespace Roadmoor::testing {
namespace {

using Puzzle = AssembleMagicCameraPuzzleSystem3D;
using Side = Puzzle::CubeSide;
using engine::audio::AudioRuntime;

// Each state begins on the side where the previous one ended, and the sixth leads back to the
// front. The order here is therefore the order in which the body shows its sides: top is one turn
// from the front, back two.
const std::vector<std::string> TURNS = {"front_to_top",   "top_to_back",     "back_to_left",
                                        "left_to_bottom", "bottom_to_right", "right_to_front"};

std::shared_ptr<engine::AnimatorController> States(std::vector<std::string> names) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer base;
  for (const std::string& name : names) base.states.push_back({name, 1.0f, false, 1.0f, {}});
  controller->layers = {base};
  return controller;
}

// The body in the middle of the view, the glove box below it with the parts in a row and
// their ghosts above them. Each part has a place and a tape on every side of the body but
// those it is told to lack. The puzzle's emitter fails on play, so each sound leaves one
// error line and its path on the emitter.
class CameraAssemblyTest : public CloseUpTest {
 protected:
  struct PartLayout {
    std::string name;
    Side correct;
    std::vector<Side> missingPlaces = {};
  };

  CameraAssemblyTest() {
    sound._emitterConfig = std::make_shared<SoundService_EmitterConfig>();
    sound._eventConfig = std::make_shared<SoundService_EventConfig>();
    sound._disableBankLoading = true;
    emitter = &world.CreateNode("AssembledCamera", &sound.node()).AddComponent<engine::audio::SoundEventEmitter>();
    locator.Register(sound);
    // The listener goes on before InitService so that a finish reported during the call is not
    // missed.
    sound.initFinished += Tarnwick::ServiceLoader::InitEvent::Listener([this](auto*, bool) { soundStarted = true; });
    sound.InitService();
    // Stops after 20 frames, so a service that does not finish cannot hang the fixture.
    for (int i = 0; i < 20 && !soundStarted; ++i) world.Step();
    // The last argument is the node name given to the emitter above. The two must match, or the
    // failure would not hit this emitter and Sounds would have nothing to count.
    AudioRuntime::Instance().FailCall("SoundEventEmitter.Play", engine::audio::Result::ERR_INTERNAL, "AssembledCamera");
  }
  // The failures live in a shared instance and would otherwise carry over into the next test.
  ~CameraAssemblyTest() override { AudioRuntime::Instance().ClearFailures(); }

  Puzzle& Assembly(Puzzle::PuzzleType type, const std::vector<PartLayout>& layouts) {
    // Awake first: the pieces find it when they wake.
    puzzle = &world.CreateWith<Puzzle>("MagicCamera");
    puzzle->puzzleType = type;
    puzzle->selectionType = Puzzle::SelectionType::Direct;  // each start sets ghosts
    // A third of the 0.3 s that Land waits, so a landing is over when Land returns.
    puzzle->movementSettings.secondsToMove = 0.1f;
    puzzle->carRig = &world.CreateNode("CarRig");
    // A pose that is neither at the origin nor unturned, so the tests can see the rig leave it at
    // the start and return to it after the solve.
    puzzle->carRig->SetPosition({3, 0, 4});
    puzzle->carRig->SetLocalEulerAngles({0, 90, 0});
    const engine::Vector2 centre = Centre();
    body = &Piece<MagicCamera>("Body", centre, [&](MagicCamera& b) {
      b.node().AddComponent<engine::HighlightEffect>();
      b.node().AddComponent<ObjectMovementHandler>();
      b.rotationAnimator = &world.CreateNode("Rotation", &b.node()).AddComponent<engine::Animator>();
      b.rotationAnimator->SetRuntimeAnimatorController(States([] {
        auto names = TURNS;
        names.insert(names.begin(), "idle");
        return names;
      }()));
      b.globalAnimator = &b.node().AddComponent<engine::Animator>();
      b.globalAnimator->SetRuntimeAnimatorController(States({"Idle", "Shake"}));
    });
    puzzle->magicCamera = body;
    gloveBox = &world.CreateNode("GloveBox");
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      const PartLayout& layout = layouts[i];
      for (int s = 0; s < Puzzle::SIDE_COUNT; ++s) {
        const auto side = static_cast<Side>(s);
        if (std::find(layout.missingPlaces.begin(), layout.missingPlaces.end(), side) != layout.missingPlaces.end()) continue;
        // Places and tapes are told apart by name, as in "Lens_top" and "StickyTape_Lens_top", so
        // both names must keep this pattern.
        engine::Node& place = world.CreateNode(layout.name + "_" + Puzzle::SideName(side), &body->node());
        place.SetLocalPosition({0.1f * static_cast<float>(s), 0.5f, 0.0f});
        // The tilt of 30 degrees makes the snap visible: a part lands with no local rotation, so
        // it takes over the tilt of its place.
        place.SetLocalEulerAngles({0, 0, 30});
        engine::Node& tape = world.CreateNode(std::string("StickyTape_") + place.name(), &body->node());
        tape.AddComponent<engine::MeshRenderer>().SetEnabled(false);
      }
      const engine::Vector2 at = centre + engine::Vector2(0.1f * static_cast<float>(i) - 0.1f, -0.1f);
      MagicCameraPart& part = Piece<MagicCameraPart>(layout.name, at, [&](MagicCameraPart& p) {
        p.node().SetParent(gloveBox, true);
        p.node().AddComponent<engine::HighlightEffect>();
        p.node().AddComponent<ObjectMovementHandler>();
        p.objectName = layout.name;
        p.correctSide = layout.correct;
        p.onAttachedSoundEvent = "event:/camera/attach";
        p.onDetachedSoundEvent = "event:/camera/detach";
      });
      part.holoObject = &Piece<HoloObject>("Ghost" + layout.name, at + engine::Vector2(0.0f, -0.05f),
                                           [&](HoloObject& g) { g.boundCameraPart = &part; });
      parts.push_back(&part);
    }
    controller = &Controller();
    world.Step();  // the ghosts hide at their start
    return *puzzle;
  }
  void Start() {
    puzzle->StartPuzzleSystem();
    // From here Sounds counts just what the test itself causes.
    world.log().Clear();
  }

  MagicCameraPart& Part(std::size_t i) { return *parts.at(i); }
  HoloObject& Ghost(std::size_t i) { return *parts.at(i)->holoObject; }
  // Through the kit: only an interactable piece answers.
  void Click(ZETOSelectable& piece) {
    controller->currentSelection = &piece;
    controller->InvokeOnClick();
  }
  // Follows the engine's clock and not a number of frames; the cap of 10000 ends the loop if the
  // clock stands still.
  void StepSeconds(float seconds) {
    const float until = engine::Time::time() + seconds;
    for (int i = 0; i < 10000 && engine::Time::time() < until; ++i) world.Step();
  }
  void TurnTo(Side side) {
    // Six turns are a full circle, so the bound ends the loop if the side is not reached. The 1.05
    // s outlast the one second in which the body refuses clicks; with a shorter wait the next
    // click would be lost.
    for (int i = 0; i < 6 && body->currentPosition() != side; ++i) {
      Click(*body);
      StepSeconds(1.05f);
    }
  }
  void Land(ZETOSelectable& piece) {
    Click(piece);
    StepSeconds(0.3f);
  }
  [[nodiscard]] bool Plays(const engine::Animator& animator, const std::string& state) const {
    return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // Counts failed plays since the log was last cleared; a sound that is not attempted leaves no
  // line.
  [[nodiscard]] int Sounds() { return static_cast<int>(world.log().Matching("SoundEventEmitter.Play").size()); }

  // This and `sound` are built before the constructor's body, which already uses `sound`; as
  // members they are created in the order written.
  NarrativeSystemUpdater& narrativeHub = world.CreateWith<NarrativeSystemUpdater>("NarrativeHub");  // parts fly on it
  SoundService& sound = world.CreateWith<SoundService>("Sound");
  engine::audio::SoundEventEmitter* emitter = nullptr;
  bool soundStarted = false;
  Puzzle* puzzle = nullptr;
  MagicCamera* body = nullptr;
  engine::Node* gloveBox = nullptr;
  std::vector<MagicCameraPart*> parts;
  ZETOSelectablesController* controller = nullptr;
};

TEST_F(CameraAssemblyTest, SixBodyClicksTurnItRoundAndNothingIsUsableForASecondAfterEach) {
  Assembly(Puzzle::PuzzleType::onlyCorrectPlace, {{"Lens", Side::top}});
  Start();
  EXPECT_EQ(puzzle->selectionType, Puzzle::SelectionType::GhostObjects);
  EXPECT_EQ(puzzle->carRig->position(), engine::Vector3(0.0f)) << "the rig waits at the origin";
  EXPECT_TRUE(inputManager.selectionActive);
  for (const std::string& turn : TURNS) {
    Click(*body);
    EXPECT_TRUE(Plays(*body->rotationAnimator, turn)) << turn;
    EXPECT_EQ(emitter->eventPath, "event:/ride_2/sd/puzzle/box_move");
    EXPECT_FALSE(body->interactable());
    EXPECT_FALSE(Part(0).interactable());
    const Side turnedTo = body->currentPosition();
    // 0.9 s is inside the lock and the further 0.15 passes its one second; the click between them
    // must not count.
    StepSeconds(0.9f);
    Click(*body);
    EXPECT_EQ(body->currentPosition(), turnedTo) << "still turning";
    StepSeconds(0.15f);
    EXPECT_TRUE(body->interactable()) << turn;
    EXPECT_TRUE(Part(0).interactable());
    EXPECT_FALSE(Ghost(0).interactable()) << "a part in the glove box leaves no ghost to use";
  }
  EXPECT_EQ(body->currentPosition(), Side::front);
  // The six sides are 0 to 5, so 6 is the first value out of range.
  body->SetCurrentPosition(6);
  EXPECT_EQ(body->currentPosition(), Side::front) << "past the last side reads as front";
}

TEST_F(CameraAssemblyTest, OnTheWrongSideAPartShakesTheBodyAndStays) {
  Assembly(Puzzle::PuzzleType::onlyCorrectPlace, {{"Lens", Side::top}});
  Start();
  // The body still faces the front while the lens belongs on top.
  const engine::Vector3 at = Part(0).node().position();
  Click(Part(0));
  EXPECT_EQ(emitter->eventPath, "event:/ride_2/sd/puzzle/wrong_answer");
  EXPECT_TRUE(Plays(*body->globalAnimator, "Shake"));
  StepSeconds(0.4f);
  EXPECT_FALSE(body->interactable()) << "nothing is usable while it shakes";
  EXPECT_FALSE(Part(0).interactable());
  StepSeconds(0.15f);
  EXPECT_TRUE(Part(0).interactable());
  EXPECT_TRUE(Part(0).isOnGloveBox);
  EXPECT_EQ(Part(0).node().parent(), gloveBox);
  EXPECT_EQ(Part(0).node().position(), at);
  EXPECT_FALSE(Ghost(0).node().activeSelf());
  EXPECT_FALSE(puzzle->ActiveSide().isTaken);
}

TEST_F(CameraAssemblyTest, TheLastPartOnItsSideSolvesPartsFirstThenTheControllerThenTheTidyUp) {
  Assembly(Puzzle::PuzzleType::onlyCorrectPlace, {{"Lens", Side::top}, {"Flash", Side::back}});
  auto& puzzles = world.CreateWith<PuzzleSystemController>("Puzzles");
  bool placedBeforeTidyUp = false;
  bool finished = false;
  // The callback runs in the middle of solving and records what it sees there: the last part
  // already in its place and the rig still at the origin. Checking afterwards could not show this
  // order, as the tidy-up has then moved the rig.
  ASSERT_TRUE(puzzles.TryStartPuzzle("MagicCamera", PuzzleSystemController::FinishedCallback([&](bool solved) {
              finished = solved;
              // The parts are in place and OnSolved has not yet put the rig back.
              placedBeforeTidyUp = Part(1).node().parent()->name() == "Flash_back" &&
                                   puzzle->carRig->position() == engine::Vector3(0.0f);
            }))
                  .Succeeded());
  world.log().Clear();

  TurnTo(Side::top);
  Click(Part(0));
  EXPECT_TRUE(Ghost(0).node().activeSelf()) << "the ghost shows as the part flies";
  EXPECT_FALSE(Ghost(0).interactable()) << "nothing is usable while it flies";
  EXPECT_EQ(emitter->eventPath, "event:/camera/attach");
  StepSeconds(0.3f);
  EXPECT_EQ(Part(0).node().parent()->name(), "Lens_top");
  EXPECT_EQ(Part(0).currentSide, Side::top);
  EXPECT_TRUE(Part(0).activeStickyTape && Part(0).activeStickyTape->enabled());
  EXPECT_EQ(Part(0).activeStickyTape->node().name(), "StickyTape_Lens_top");
  EXPECT_TRUE(puzzle->GetSide(Side::top).isTaken);
  // A placed part is operated through its ghost: the part itself stops answering and the ghost
  // starts.
  EXPECT_FALSE(Part(0).interactable());
  EXPECT_TRUE(Ghost(0).interactable());
  EXPECT_FALSE(puzzle->IsPuzzleSolved());

  TurnTo(Side::back);
  Land(Part(1));
  EXPECT_TRUE(finished);
  EXPECT_TRUE(placedBeforeTidyUp);
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
  EXPECT_EQ(emitter->eventPath, "event:/ride_2/sd/puzzle/solved");
  EXPECT_EQ(puzzle->carRig->position(), engine::Vector3(3, 0, 4));
  EXPECT_NEAR(puzzle->carRig->eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_TRUE(Plays(*body->rotationAnimator, "idle"));
  EXPECT_TRUE(body->globalAnimator->isStopped());
  EXPECT_FALSE(inputManager.selectionActive);
  EXPECT_FALSE(CursorUtil::_cursorState_ZETO);
  EXPECT_FALSE(Ghost(0).node().activeSelf());
  EXPECT_EQ(Part(0).node().localRotation(), engine::QuaternionIdentity()) << "snapped into its place";
  EXPECT_EQ(Part(0).node().position(), engine::SceneManager::Find("Lens_top")->position());

  // The landing handed control back after the solve, but the kit is off: nothing is used.
  EXPECT_TRUE(body->interactable());
  const Side facing = body->currentPosition();
  controller->currentSelection = body;
  // The press comes in through the input here, since what is checked is that the switched-off
  // selection ignores it.
  Interaction().wasPressed = true;
  world.Step(2);
  Interaction().wasPressed = false;
  EXPECT_EQ(body->currentPosition(), facing);
}

TEST_F(CameraAssemblyTest, AnyFreeSideTakesAnyPartButOnlyTheCorrectSidesSolve) {
  Assembly(Puzzle::PuzzleType::allObjectsInAllPlaces, {{"Lens", Side::top}, {"Flash", Side::front}});
  Start();
  // The lens belongs on top, so this accepts it on a wrong side and takes the front away from the
  // flash.
  Land(Part(0));
  EXPECT_EQ(Part(0).currentSide, Side::front) << "any free side";
  const int sounds = Sounds();
  Click(Part(1));
  EXPECT_EQ(emitter->eventPath, "event:/ride_2/sd/puzzle/wrong_answer") << "the front is taken";
  EXPECT_EQ(Sounds(), sounds + 1);
  StepSeconds(0.55f);
  EXPECT_TRUE(Part(1).isOnGloveBox);

  // Clicking the ghost undoes a placement: the part flies back, the side becomes free and the
  // ghost hides.
  Land(Ghost(0));  // back to the glove box
  EXPECT_EQ(emitter->eventPath, "event:/camera/detach");
  EXPECT_FALSE(Ghost(0).node().activeSelf());
  EXPECT_FALSE(puzzle->GetSide(Side::front).isTaken);
  EXPECT_EQ(Part(0).node().parent(), gloveBox);
  EXPECT_FALSE(Part(0).currentSide.has_value());
  EXPECT_TRUE(Part(0).interactable()) << "usable in the glove box again";

  Land(Part(1));
  TurnTo(Side::top);
  EXPECT_FALSE(puzzle->IsPuzzleSolved());
  // The flash already sits on the front, its correct side, so the lens on top completes the
  // camera.
  Land(Part(0));
  EXPECT_TRUE(puzzle->IsPuzzleSolved());
}

TEST_F(CameraAssemblyTest, OnAGamepadTheKitSelectsTheGhostAfterALandingAndThePartAfterAReturn) {
  Assembly(Puzzle::PuzzleType::allObjectsInAllPlaces, {{"Lens", Side::top}, {"Flash", Side::back}});
  Source(InputSource::Gamepad);
  world.Step();
  Start();
  Land(Part(0));
  // The selection follows the usable piece: the placed part gives way to its ghost, and the
  // returned part takes over again.
  EXPECT_EQ(controller->currentSelection.Get(), &Ghost(0));
  Land(Ghost(0));
  EXPECT_EQ(controller->currentSelection.Get(), &Part(0));
}

TEST_F(CameraAssemblyTest, APartWithoutItsPlaceOnTheFacingSideStaysAndSaysWhichNode) {
  Assembly(Puzzle::PuzzleType::onlyCorrectPlace, {{"Lens", Side::front, {Side::front}}});
  // A name that no emitter carries makes the turn at the end silent, and the puzzle has to go on
  // without sound.
  puzzle->_soundEmitter = "NoSuchEmitter";
  Start();
  Click(Part(0));
  // The lens lacks its place on the very side it belongs to, so the refusal comes from the absent
  // node and not from a wrong side.
  EXPECT_EQ(world.log().Matching("'Lens_front'").size(), 1u);
  EXPECT_TRUE(Part(0).isOnGloveBox);
  EXPECT_FALSE(puzzle->ActiveSide().isTaken);
  EXPECT_FALSE(Ghost(0).node().activeSelf());
  EXPECT_TRUE(Part(0).interactable()) << "interactivity untouched";
  EXPECT_TRUE(body->interactable());
  Click(*body);
  EXPECT_EQ(Sounds(), 0) << "no emitter of that name: nothing plays";
}

}  // namespace
}  // namespace Roadmoor::testing
