// The player-choice panel: slots, highlight, the confirmation and its mute.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "input/IPlayerActionTwoAxis.h"
#include "input/CursorUtil.h"
#include "narrative/nodes/PlayerChoiceKey.h"
#include "tests/ui/UIManagerTestSupport.h"
#include "ui/UIPlayerChoicesController.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Mode = PauseManager::PauseMode;

// Feeds a stick position to the panel: a test writes value and the panel reads it back through
// Value(). The other queries return constants, so the position is the one input a test can vary.
struct FakeAxis : IPlayerActionTwoAxis {
  [[nodiscard]] bool WasPressed() const override { return false; }
  [[nodiscard]] bool IsPressed() const override { return false; }
  [[nodiscard]] bool WasReleased() const override { return false; }
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] bool HasBindings() const override { return true; }
  [[nodiscard]] engine::Vector2 Value() const override { return value; }
  engine::Vector2 value{0.0f};
};

class PlayerChoicesTest : public UIManagerTest {
 protected:
  // Every field and slot is filled in before Init runs. The canvas starts inactive, which is also
  // the state a confirmed choice leaves it in.
  PlayerChoicesTest() {
    engine::Node& canvasNode = world.CreateNode("ChoicesCanvas");
    canvasNode.SetActive(false);
    engine::Node& panelNode = world.CreateNode("Panel", &canvasNode);
    panelNode.AddComponent<engine::RectTransform>();
    panel = &panelNode.AddComponent<UIPlayerChoicesController>();
    panel->canvas = &canvasNode;
    panel->canvasGroup = &panelNode.AddComponent<engine::CanvasGroup>();
    panel->highlightedColor = {1, 0, 0, 1};
    // Four slots are what the panel expects; with fewer, Init logs an error, as the last test
    // shows.
    for (int i = 0; i < 4; ++i) {
      engine::Node& slot = world.CreateNode("Choice" + std::to_string(i), &panelNode);
      slot.AddComponent<engine::RectTransform>();
      slot.AddComponent<engine::text::TextMesh>();
      slot.AddComponent<engine::Button>();
      panel->choices.emplace_back(&slot);
    }
    panel->Init();
    ui->playerChoicesController = panel;
    world.Step(40);  // past the interaction gate's frames after the start
  }

  // Answers in slot order; "" is an untranslated answer, "-" a struck-out one.
  static PlayerChoiceKey Key(std::initializer_list<const char*> answers) {
    PlayerChoiceKey key;
    for (const char* answer : answers) {
      PlayerChoice choice("Ask", std::string(answer) == "-" ? "struck" : answer, 0);
      // A struck-out answer is hidden by its flag and not by its text, and it still takes a place
      // in the key. With {"A", "B", "-", "D"}, D therefore keeps index 3.
      choice.isHidden = std::string(answer) == "-";
      key.choiceKeys.push_back(choice);
    }
    return key;
  }
  // Steps no frames, so the caller chooses how far the fade-in gets before its next input. The
  // callback appends to chosen, which shows both the picked slot and how often a choice was
  // confirmed.
  void Display(const PlayerChoiceKey& key) {
    panel->DisplayPlayerChoices(key, UIPlayerChoicesController::ChoiceCallback([this](int i) { chosen.push_back(i); }));
  }
  void Open(std::initializer_list<const char*> answers = {"A", "B", "C", "D"}) {
    Display(Key(answers));
    world.Step(30);  // the fade-in
  }
  // Raises one edge, pressed or released, for exactly one frame.
  void Tap(const RoadmoorPlayerActions::Button& button, bool press) {
    auto& fake = FakeActions::Of(button);
    (press ? fake.wasPressed : fake.wasReleased) = true;
    world.Step();
    // Both flags are dropped, whichever was raised, or the next Step would see the same edge
    // again.
    fake.wasPressed = fake.wasReleased = false;
  }
  // Takes two frames, with the press in one and the release in the next. The confirmation is still
  // running when it returns, so a test must step at least two more frames before it looks at
  // chosen.
  void Click() {
    Tap(actions.interaction, true);
    Tap(actions.interaction, false);
  }
  // Reads each slot's own active flag, so the result does not depend on whether the canvas above
  // is active.
  std::vector<bool> Slots() const {
    std::vector<bool> active;
    for (const auto& slot : panel->playerChoices()) active.push_back(slot.sceneNode->activeSelf());
    return active;
  }
  // Reads the switch shared by everyone who mutes interactions, so true alone does not tell
  // whether the panel or somebody else holds the mute.
  bool Muted() const { return !root->globalIsInteractablesEnabled(); }

  UIPlayerChoicesController* panel = nullptr;
  // Grows across displays until a test clears it.
  std::vector<int> chosen;
};

TEST_F(PlayerChoicesTest, HiddenAnswersLeaveGapsAndTheHighlightNeitherWrapsNorJumpsThem) {
  Open({"A", "B", "-", "D"});
  EXPECT_THAT(Slots(), ElementsAre(true, true, false, true));
  EXPECT_EQ(panel->playerChoices()[1].text->text(), "B");
  EXPECT_EQ(panel->SelectedIndex(), 0);
  Tap(actions.playerChoiceUp, true);
  EXPECT_EQ(panel->SelectedIndex(), 0);
  // From 0 the three taps lead to 1, then to 3 because slot 2 is hidden, then to 3 again because
  // no slot follows.
  for (int expected : {1, 3, 3}) {
    Tap(actions.playerChoiceDown, true);
    EXPECT_EQ(panel->SelectedIndex(), expected);
  }
  EXPECT_EQ(panel->playerChoices()[3].text->color, panel->highlightedColor);
  EXPECT_EQ(panel->playerChoices()[1].text->color, panel->normalColor);
  Click();
  EXPECT_THAT(chosen, IsEmpty());  // two frames to confirm
  world.Step(2);
  // The callback receives the slot index, 3, and not the answer's position among the three shown
  // ones, which would be 2.
  EXPECT_THAT(chosen, ElementsAre(3));
  EXPECT_FALSE(panel->canvas->activeSelf());
  EXPECT_THAT(Slots(), ElementsAre(false, false, false, false));
  EXPECT_EQ(ui->ManagedCrosshair().Graphic(), UI::UICrosshairController::CrosshairGraphic::Regular);
}

TEST_F(PlayerChoicesTest, StaysTransparentUntilTheSecondLateUpdateThenFadesIn) {
  Display(Key({"A", "B"}));
  // The crosshair changes within the display call itself, two frames before the canvas becomes
  // active.
  EXPECT_EQ(ui->ManagedCrosshair().Graphic(), UI::UICrosshairController::CrosshairGraphic::PlayerChoice);
  world.Step();
  EXPECT_FALSE(panel->canvas->activeSelf());
  world.Step();
  EXPECT_TRUE(panel->canvas->activeSelf());
  world.Step();
  EXPECT_GT(panel->alpha(), 0.0f);
  EXPECT_LT(panel->alpha(), 1.0f);
  world.Step(30);
  EXPECT_EQ(panel->alpha(), 1.0f);
}

TEST_F(PlayerChoicesTest, ConfirmsOnlyAReleaseOverThePressedAnswerAfterTheFadeIn) {
  enum class Step { Open, Display, Press, Release, Down, Button1, Pause, Resume };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> chosen;
  };
  // Each row is a script and the exact list of callbacks it may cause. In the last row a
  // confirmation that survived the pause would give {0, 0} instead of {0}.
  const Case cases[] = {
      {"press and release on one answer", {Step::Open, Step::Press, Step::Release}, {0}},
      {"press on A, release on B", {Step::Open, Step::Press, Step::Down, Step::Release}, {}},
      {"release without a press", {Step::Open, Step::Release}, {}},
      {"release during the fade-in", {Step::Display, Step::Press, Step::Release}, {}},
      {"a button click during the fade-in", {Step::Display, Step::Button1}, {1}},
      {"pause during the confirmation, then release again",
       {Step::Open, Step::Press, Step::Release, Step::Pause, Step::Resume, Step::Press, Step::Release},
       {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    chosen.clear();
    for (Step step : c.steps) switch (step) {
        case Step::Open: Open(); break;
        // Four frames are enough to activate the canvas but not to finish the fade, so the inputs
        // that follow arrive while the panel is still partly transparent.
        case Step::Display: Display(Key({"A", "B"})); world.Step(4); break;
        case Step::Press: Tap(actions.interaction, true); break;
        case Step::Release: Tap(actions.interaction, false); break;
        case Step::Down: Tap(actions.playerChoiceDown, true); break;
        case Step::Button1:
          // Goes straight to the slot's button and past the interaction button, which is why it
          // confirms during the fade-in where a press and release do not.
          panel->playerChoices()[1].button->Click();
          break;
        // Comes right after the release, before the two frames of the confirmation have passed.
        case Step::Pause: pause().EnterPause(Mode::HardPause); world.Step(3); break;
        case Step::Resume: pause().ExitPause(); world.Step(40); break;
      }
    // One frame more than a confirmation needs, so an empty result means that nothing was
    // confirmed and not that the check came too early.
    world.Step(3);
    EXPECT_EQ(chosen, c.chosen);
    // Rows that confirm nothing leave the panel open; this closes it so that the next row starts
    // from the same state.
    panel->ForceClearPlayerChoices();
  }
}

TEST_F(PlayerChoicesTest, AHeadsetPauseDuringTheConfirmationKeepsThePanelOpenAndConfirmable) {
  VR::OXR::enabled = true;
  Open();
  Click();
  panel->OnPause();  // the headset's pause
  pause().EnterPause(Mode::HardPause);
  world.Step(3);
  EXPECT_FALSE(panel->canvas->activeSelf());
  pause().ExitPause();
  panel->OnResume();
  // Checked before any further step: OnResume itself brings the canvas back.
  EXPECT_TRUE(panel->canvas->activeSelf());
  world.Step(40);
  // After 40 frames the interrupted confirmation would have finished if it had only been
  // postponed, so the pause has dropped it and a new click is needed.
  EXPECT_THAT(chosen, IsEmpty());
  Click();
  world.Step(2);
  EXPECT_THAT(chosen, ElementsAre(0));
}

TEST_F(PlayerChoicesTest, EveryCloseUnmutesExactlyThePanelsOwnMute) {
  enum class Op { Display, Confirm, Clear, Button };
  // The sequences mix displays and closes in unequal numbers. Display, Display, Clear opens twice
  // and closes once, so the second display must not add a mute that the single clear leaves
  // behind.
  const std::vector<std::vector<Op>> sequences = {
      {Op::Display, Op::Confirm},           {Op::Display, Op::Clear},
      {Op::Clear},                          {Op::Button},
      {Op::Display, Op::Display, Op::Clear}, {Op::Display, Op::Confirm, Op::Clear},
      {Op::Display, Op::Button, Op::Clear},  {Op::Display, Op::Clear, Op::Button},
      {Op::Display, Op::Confirm, Op::Button}, {Op::Display, Op::Clear, Op::Display, Op::Confirm},
  };
  root->MuteInteractions();  // someone else's mute
  for (std::size_t s = 0; s < sequences.size(); ++s) {
    SCOPED_TRACE(s);
    for (Op op : sequences[s]) switch (op) {
        case Op::Display: Open(); break;
        case Op::Confirm: Click(); world.Step(3); break;
        case Op::Clear: panel->ForceClearPlayerChoices(); break;
        case Op::Button: panel->InvokePlayerChoiceByButton(0); world.Step(3); break;
      }
    // Many sequences have already closed the panel by now, so this extra clear must release
    // nothing more.
    panel->ForceClearPlayerChoices();
    EXPECT_FALSE(panel->IsPlayerChoiceVisible());
    // With the outside mute lifted, a mute the panel had forgotten to release would still show in
    // Muted().
    root->UnmuteInteractions();
    EXPECT_FALSE(Muted()) << "more than the outside mute in force";
    // Takes the outside mute back, so the next sequence also runs with one in force.
    root->MuteInteractions();
    EXPECT_TRUE(Muted());
  }
  root->UnmuteInteractions();
}

TEST_F(PlayerChoicesTest, AForcedClearDuringTheConfirmationStopsIt) {
  Open();
  Click();
  // Lands between the release and the end of the two-frame confirmation, so the pending choice has
  // to be cancelled along with the panel.
  panel->ForceClearPlayerChoices();
  world.Step(3);
  EXPECT_THAT(chosen, IsEmpty());
  panel->InvokePlayerChoiceByButton(1);  // nothing until the next display
  world.Step(3);
  EXPECT_THAT(chosen, IsEmpty());
  EXPECT_EQ(ui->ManagedCrosshair().Graphic(), UI::UICrosshairController::CrosshairGraphic::Regular);
}

TEST_F(PlayerChoicesTest, AKeyWithNoShownAnswerNeverConfirms) {
  Open({"", "-"});
  Click();
  world.Step(3);
  EXPECT_THAT(chosen, IsEmpty());
}

TEST_F(PlayerChoicesTest, HeldStickStepsOncePerSelectionTimeAndAQuickReversalKeepsTheHold) {
  auto stick = std::make_shared<FakeAxis>();
  actions.cameraLook = stick;
  // Checked first, so that a cursor in the wrong state fails here and not later as a highlight
  // that did not move.
  ASSERT_TRUE(CursorUtil::IsLocked());
  Open();
  // Negative y moves the highlight down the list, towards higher indices.
  stick->value = {0, -1};
  world.Step(35);  // 0.5 s is 36 frames of holding after the first
  EXPECT_EQ(panel->SelectedIndex(), 0);
  world.Step(3);
  EXPECT_EQ(panel->SelectedIndex(), 1);
  world.Step(20);
  stick->value = {0, 0};
  world.Step(2);  // a rest shorter than 0.05 s
  stick->value = {0, -1};
  world.Step(16);  // a fresh hold would need 37
  EXPECT_EQ(panel->SelectedIndex(), 1);
  // Only 20 frames follow the rest, far from the 37 of a fresh hold, so this step shows that the
  // frames held before the rest still counted.
  world.Step(4);
  EXPECT_EQ(panel->SelectedIndex(), 2);
}

TEST_F(PlayerChoicesTest, NoSelectionDelayIsOpaqueAndConfirmableAtOnce) {
  panel->selectionDelay = 0;
  Display(Key({"A"}));
  // Three frames replace the 30 that Open waits: with no delay the panel is opaque as soon as it
  // is shown.
  world.Step(3);
  EXPECT_EQ(panel->alpha(), 1.0f);
  Click();
  world.Step(2);
  EXPECT_THAT(chosen, ElementsAre(0));
}

// Builds its own world instead of using the fixture, whose constructor always supplies four slots,
// and so has to register the UI types itself.
TEST(PlayerChoicesSlots, FewerThanFourSlotsLogOneErrorAndCountAsHidden) {
  engine::testing::HeadlessWorld world;
  UI::RegisterUITypes();
  auto& panel = world.CreateWith<UIPlayerChoicesController>("Panel");
  panel.choices.emplace_back(&world.CreateNode("Only"));
  panel.Init();
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  PlayerChoiceKey key;
  key.choiceKeys = {PlayerChoice("a", "A", 0), PlayerChoice("b", "B", 0)};
  // Two answers meet a single slot: A takes it, and B has none and is treated as hidden.
  panel.DisplayPlayerChoices(key, {});
  EXPECT_TRUE(panel.choices[0]->activeSelf());
  panel.ForceClearPlayerChoices();
}

}  // namespace
}  // namespace Roadmoor::testing
