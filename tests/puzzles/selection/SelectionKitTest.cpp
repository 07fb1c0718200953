/*
 * These tests cover selecting puzzle pieces by stick, mouse and touch. The input manager turns
 * device input into submit and move events, and the controller turns those, together with rays
 * from the pointer, into a current selection and events on the pieces. The fixture records the
 * manager's events as text, while an EventLog does the same for the pieces, so order and repeats
 * can be compared exactly. Tests that use a controller step the world once after making it, before
 * they ask anything of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "input/CursorUtil.h"
#include "tests/puzzles/CloseUpFixture.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using engine::Vector2;
using InputType = ZETOInputManager::InputType;

// Listens to the input manager from the start of each test and writes down what it raises; a move
// becomes its direction and cone, as in "move 0 -0.25 160".
class SelectionKitTest : public CloseUpTest {
 protected:
  SelectionKitTest() {
    inputManager.onSubmit.AddListener(engine::Delegate<void()>([this] { events.push_back("submit"); }));
    inputManager.onNavigationMove.AddListener(engine::Delegate<void(Vector2, float)>(
        [this](Vector2 d, float cone) { events.push_back(fmt::format("move {} {} {}", d.x, d.y, cone)); }));
  }
  // The point at a direction (degrees from +x) and distance from the centre.
  static Vector2 From(Vector2 origin, float degrees, float distance) {
    return origin + distance * Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  }

  // Holds the events in the order they were raised. It is never emptied on its own, so a test
  // clears it between phases.
  std::vector<std::string> events;
};

TEST_F(SelectionKitTest, TheStickMovesPastItsThresholdOncePerCooldownAndNothingRunsWhilePaused) {
  Source(InputSource::Gamepad);
  // Both axes together are only about 0.21 long and must not move; the 0.25 straight down used
  // next must.
  stick->value = {0.15f, 0.15f};
  world.Step(3);
  EXPECT_TRUE(events.empty()) << "inside the threshold";
  stick->value = {0.0f, -0.25f};
  std::vector<int> moveFrames;
  for (int frame = 0; frame < 20; ++frame) {
    const std::size_t before = events.size();
    world.Step();
    if (events.size() > before) moveFrames.push_back(frame);
  }
  // The gap check below reads the first two entries, so the test stops here if there are fewer.
  ASSERT_GE(moveFrames.size(), 2u);
  EXPECT_EQ(events.front(), "move 0 -0.25 160");
  // A cooldown ends only on a whole frame, hence the rounding up: with frames of 0.03 s, 0.1 /
  // 0.03 = 3.33 becomes 4 frames.
  const int cooldownFrames = static_cast<int>(std::ceil(0.1f / engine::Time::deltaTime()));
  EXPECT_EQ(moveFrames[1] - moveFrames[0], cooldownFrames) << "the next move after 0.1 s of running cooldown";

  // Paused: no move, no submit, and the cooldown holds.
  events.clear();
  world.Step();
  // The cooldown has to be part-way through when the pause begins; at zero, a timer that kept
  // running could not be told from one that holds.
  ASSERT_GT(inputManager.cooldownTimer, 0.0f);
  const float held = inputManager.cooldownTimer;
  GameManager::pauseManager()->EnterPause(PauseManager::PauseMode::All);
  Interaction().wasPressed = true;
  // Long enough for the cooldown to run out and another move to follow if the pause did not stop
  // it.
  world.Step(cooldownFrames + 2);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(inputManager.cooldownTimer, held);
  GameManager::pauseManager()->ExitPause();
  // The press is still set after the pause, so the first running frame submits, and that comes
  // ahead of any move.
  world.Step();
  EXPECT_EQ(events.front(), "submit");
}

TEST_F(SelectionKitTest, EachDeviceSubmitsItsOwnWayAndOnlyWhileSelectionIsActive) {
  struct Case {
    const char* name;
    InputSource source;
    bool pressInteraction;
    bool tap;
    bool active;
    bool submits;
  };
  const Case cases[] = {
      {"gamepad interaction", InputSource::Gamepad, true, false, true, true},
      {"keyboard reads as gamepad", InputSource::Keyboard, true, false, true, true},
      {"mouse interaction", InputSource::Mouse, true, false, true, true},
      {"a touch in its first frame", InputSource::Touch, false, true, true, true},
      {"touch ignores the interaction", InputSource::Touch, true, false, true, false},
      {"selection off", InputSource::Mouse, true, false, false, false},
  };
  // Each case has three frames: input begins, the press is let go while a touch stays down, and
  // the touch is lifted. A submit repeated for a held touch would make the count 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Source(c.source);
    inputManager.selectionActive = c.active;
    Interaction().wasPressed = c.pressInteraction;
    if (c.tap) engine::InputScript::HoldTouch(1, {10.0f, 10.0f});
    world.Step();
    Interaction().wasPressed = false;
    world.Step();  // a held touch is no longer new
    engine::InputScript::ReleaseTouch(1);
    world.Step();
    EXPECT_EQ(events.size(), c.submits ? 1u : 0u);
  }
  // The last case ran with the mouse, so mouse is the class that has to be kept; moving that row
  // in the table would change what is expected here.
  Source(InputSource::XRController);
  world.Step();
  EXPECT_EQ(inputManager.inputType, InputType::mouse) << "XR keeps the last class";
}

TEST_F(SelectionKitTest, NavigationTakesTheLowestScoreButOnlyInsideHalfTheCone) {
  const Vector2 centre = Centre();
  auto& current = Piece("Current", centre);
  auto& near10 = Piece("Ten", From(centre, 10.0f, 0.5f));
  Piece("Sixty", From(centre, 60.0f, 0.1f));
  auto& controller = Controller();
  world.Step();
  // Selected by hand so that both the angles and the distances are measured from the centre piece,
  // which is not listed among its own candidates.
  controller.ChangeSelection(&current, true);
  controller.ChooseNextSelectable({1.0f, 0.0f}, 160.0f);
  ASSERT_EQ(controller.selectables.size(), 2u);
  // The scores fit (angle / 50) squared plus distance, lowest first: 10 degrees at 0.5 gives 0.04
  // + 0.5 = 0.54, and 60 degrees at 0.1 gives 1.44 + 0.1 = 1.54. The nearer piece loses on its
  // angle, and the winner's 10 degrees lie within half the cone, 80.
  EXPECT_NEAR(controller.selectables[0].relativeScore, 0.54f, 1e-3f);
  EXPECT_NEAR(controller.selectables[1].relativeScore, 1.54f, 1e-3f);
  EXPECT_EQ(controller.currentSelection.Get(), &near10);
  EXPECT_EQ(controller.previousSelection.Get(), &current);
}

TEST_F(SelectionKitTest, ABestCandidateOutsideHalfTheConeBlocksTheMove) {
  const Vector2 centre = Centre();
  auto& current = Piece("Current", centre);
  Piece("EightyFive", From(centre, 85.0f, 0.05f));
  Piece("Thirty", From(centre, 30.0f, 3.0f));  // 0.36 + 3 against 2.89 + 0.05
  auto& controller = Controller();
  world.Step();
  controller.ChangeSelection(&current, true);
  controller.ChooseNextSelectable({1.0f, 0.0f}, 160.0f);
  ASSERT_EQ(controller.selectables.size(), 2u);
  // The piece at 85 degrees scores lowest, but it lies outside the 80 degrees that half the cone
  // allows. The selection then stays put; the piece at 30 degrees, though inside, is not tried in
  // its place.
  EXPECT_NEAR(controller.selectables[0].relativeAngle, 85.0f, 0.1f);
  EXPECT_EQ(controller.currentSelection.Get(), &current);
}

TEST_F(SelectionKitTest, SwitchingDevicesLeavesTheOldOneAndHandsControlToTheNew) {
  const Vector2 centre = Centre();
  auto& blocked = Piece("Blocked", centre, [](ZETOSelectable& s) { s._interactable = false; });
  auto& first = Piece("First", From(centre, 0.0f, 0.2f));
  auto& gone = Piece("Gone", From(centre, 180.0f, 0.2f));
  EventLog log;
  for (ZETOSelectable* s : {&blocked, &first, &gone}) log.Watch(*s);
  Source(InputSource::Gamepad);
  world.Step();  // the input manager takes the class the controller starts with
  auto& controller = Controller();
  world.Step();
  // Taking over as gamepad sends an exit to every piece, even the one that is not interactable,
  // before the first interactable one is entered.
  EXPECT_THAT(log.entries, ElementsAre("Blocked selection exit", "First selection exit", "Gone selection exit",
                                       "First selection enter"))
      << "gamepad with nothing selected selects the first interactable";

  log.entries.clear();
  Source(InputSource::Mouse);
  // The pointer rests on the blocked piece, so the switch to the mouse gives up the gamepad's
  // selection and finds nothing to hover.
  engine::InputScript::SetMousePosition(ScreenOf(centre));
  world.Step();
  EXPECT_EQ(inputManager.inputType, InputType::mouse);
  EXPECT_TRUE(CursorUtil::_cursorState_ZETO) << "the cursor is asked for";
  EXPECT_THAT(log.entries, ElementsAre("First selection exit"));
  EXPECT_EQ(controller.currentSelection.Get(), nullptr) << "the non-interactable piece under the mouse is not hovered";

  engine::InputScript::SetMousePosition(ScreenOf(From(centre, 0.0f, 0.2f)));
  world.Step();
  ASSERT_EQ(controller.currentSelection.Get(), &first);
  log.entries.clear();
  // Gone is destroyed in the same frame as the switch back to the gamepad, and the sweep of exits
  // must pass it over: the list below has no entry for it.
  engine::Object::Destroy(&gone.node());
  Source(InputSource::Gamepad);
  world.Step();
  EXPECT_THAT(log.entries, ElementsAre("First hover exit", "Blocked selection exit", "First selection exit",
                                       "First selection enter"));
  // Left of First lie the blocked piece and the place where Gone stood, so neither may be taken
  // and the selection does not move.
  controller.ChooseNextSelectable({-1.0f, 0.0f}, 160.0f);
  EXPECT_EQ(controller.currentSelection.Get(), &first) << "a destroyed piece is no candidate";

  log.entries.clear();
  Interaction().wasPressed = true;
  world.Step();
  EXPECT_THAT(log.entries, ElementsAre("First clicked"));
}

TEST_F(SelectionKitTest, ATouchClicksThePieceUnderTheFinger) {
  const Vector2 centre = Centre();
  auto& piece = Piece("Piece", centre);
  EventLog log;
  log.Watch(piece);
  Source(InputSource::Touch);
  // As in the test above, the input manager takes on the touch class before the controller is
  // made.
  world.Step();
  Controller();
  world.Step();
  engine::InputScript::Tap(1, ScreenOf(centre));
  world.Step();
  // The second tap lands 0.3 to the side and misses. The single entry also shows that a touch
  // raises no hover or selection events on the piece.
  engine::InputScript::Tap(1, ScreenOf(From(centre, 0.0f, 0.3f)));
  world.Step(3);
  EXPECT_THAT(log.entries, ElementsAre("Piece clicked"));
}

// The mask is the complement of the layer's index, not of its bit.
TEST_F(SelectionKitTest, TheRayMaskSkipsTheLayersWhoseBitsAreSetInTheLayerIndex) {
  const Vector2 centre = Centre();
  auto& piece = Piece("Piece", centre);
  auto& controller = Controller();
  world.Step();
  struct Case {
    int index;
    std::vector<int> hitLayers;
  };
  // Index 5 is binary 101, so its complement leaves out layers 0 and 2, and 1, 4 and 5 are hit.
  // Index 0 has no bits set and leaves every layer in, while -1 has all of them set and leaves
  // none.
  for (const Case& c : {Case{0, {0, 1, 2, 4, 5}}, Case{5, {1, 4, 5}}, Case{-1, {}}}) {
    controller._layerMask = c.index;
    std::vector<int> hit;
    for (int layer : {0, 1, 2, 4, 5}) {
      piece.node().SetLayer(layer);
      if (controller.GetRaycastedSelectable({ScreenOf(centre), 0.0f})) hit.push_back(layer);
    }
    EXPECT_EQ(hit, c.hitLayers) << "index " << c.index;
  }
}

TEST_F(SelectionKitTest, AnUnknownLayerNameWarnsOnceAndHitsNothing) {
  Piece("Piece", Centre());
  auto& controller = Controller("NoSuchLayer");
  world.Step();
  // The complement of -1 is an empty mask, so the ray misses although a piece lies right under it.
  EXPECT_EQ(controller._layerMask, -1);
  EXPECT_EQ(world.log().Matching("unknown layer 'NoSuchLayer'").size(), 1u);
  EXPECT_EQ(controller.GetRaycastedSelectable({ScreenOf(Centre()), 0.0f}), nullptr);
}

TEST_F(SelectionKitTest, SettingInteractableRaisesItsEventEveryTimeBeforeStoringIt) {
  auto& piece = Piece("Piece", Centre());
  std::vector<std::string> seen;
  // The listener reads the piece's state while the event is being raised, which shows the value
  // from before the call: "was on" for the first enable and "was off" for the last. Setting the
  // same value twice still raises the event twice.
  piece.onInteractableEnabled.AddListener(
      engine::Delegate<void()>([&] { seen.push_back(piece.interactable() ? "enabled, was on" : "enabled, was off"); }));
  piece.onInteractableDisabled.AddListener(engine::Delegate<void()>([&] { seen.push_back("disabled"); }));
  piece.SetInteractable(true);
  piece.SetInteractable(false);
  piece.SetInteractable(false);
  piece.SetInteractable(true);
  EXPECT_THAT(seen, ElementsAre("enabled, was on", "disabled", "disabled", "enabled, was off"));
}

}  // namespace
}  // namespace Roadmoor::testing
