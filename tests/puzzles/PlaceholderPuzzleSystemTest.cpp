/*
 * A placeholder puzzle is run here through the puzzle controller, its overlay and the menu stack,
 * one headless frame at a time. Starting it by name fills the overlay's labels at once, while the
 * overlay's push onto the stack lands two late updates later. A countdown, the solve button or the
 * interaction key then solves it, which calls the finished callback and pops the overlay. As
 * solving and stack changes happen at different moments, the tests step exact numbers of frames
 * and also solve in between, before a push or a pop has landed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/dummy/PlayerAction_Dummy.h"
#include "puzzles/PlaceholderPuzzleSystem.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "puzzles/PuzzleSystemController.h"
#include "tests/interaction/RideRoot.h"
#include "ui/UIManager.h"

namespace Roadmoor {
namespace {

using testing::Spawn;

// A ride's interface with the placeholder overlay, a started input service whose interaction
// is the return key, and the puzzle controller handing the overlay out.
class PlaceholderTest : public ::testing::Test {
 public:
  PlaceholderTest() {
    input._gameInputPlatform = GameInputPlatform::MouseKeyboardGamepad;
    input.InitService();
    // The service needs some frames before it reports itself initialised. The limit of five keeps
    // a start that never completes from hanging the test.
    for (int i = 0; i < 5 && !input.IsInitialized(); ++i) world.Step();
    locator.Register(input);
    // The player's interaction on the return key.
    auto interaction = std::make_shared<PlayerAction_Dummy>(engine::KeyCode::Return);
    interaction->SetIsEnabled(true);
    // This replaces the interaction on the actions the service holds after its start, so it has to
    // follow the wait above.
    input.PlayerActions()->interaction = interaction;

    engine::Node& screen = world.CreateNode("PuzzleOverlay");
    // The overlay's node stays inactive while its labels and button are wired. The push activates
    // it later, as the first test checks.
    screen.SetActive(false);
    overlay = &screen.AddComponent<PuzzlePlaceholderUI>();
    // The overlay keeps the gameplay actions, so the player's interaction reaches the puzzle.
    overlay->_gameInputMode = GameInputMode::Gameplay;
    overlay->txtTitle = &world.CreateWith<engine::Text>("Title");
    overlay->txtDescription = &world.CreateWith<engine::Text>("Description");
    overlay->txtTime = &world.CreateWith<engine::Text>("Time");
    overlay->btnSolve = &world.CreateWith<engine::Button>("Solve");
    overlay->btnSolve->onClick.AddListener({overlay, &PuzzlePlaceholderUI::Solve});
    ui.puzzlePlaceholderUI = overlay;
    ui.Init();
    controller.placeholderUI = overlay;
  }

  // The settings are applied in the setup callback given to Spawn. The first test passes no title
  // and finds the name FuseBox in the title label instead.
  PlaceholderPuzzleSystem& Puzzle(bool autoSolve, float seconds, std::string title = "") {
    return Spawn<PlaceholderPuzzleSystem>(world, "FuseBox", [&](PlaceholderPuzzleSystem& p) {
      p.autoSolve = autoSolve;
      p.secondsToSolve = seconds;
      p.title = std::move(title);
    });
  }
  // A failed ASSERT here leaves only this helper; the calling test records the failure and runs
  // on.
  void Start() {
    ASSERT_TRUE(controller.TryStartPuzzle("FuseBox", PuzzleSystemController::FinishedCallback([this](bool solved) {
                                            finished.push_back(solved);
                                          })).Succeeded());
  }
  [[nodiscard]] std::string Time() const { return overlay->txtTime->text(); }
  [[nodiscard]] bool Shown(engine::Component* c) const { return c->node().activeSelf(); }

  // The world is declared first because the members below are created in it. Members are destroyed
  // in reverse order, so it also goes last.
  engine::testing::HeadlessWorld world;
  testing::RideRoot root{world};
  Tarnwick::Services::ServiceLocator& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  InputService& input = world.CreateWith<InputService>("InputService");
  UpdateManager& hub = world.CreateWith<UpdateManager>("UpdateManager");
  UIManager& ui = world.CreateWith<UIManager>("UI");
  PuzzleSystemController& controller = world.CreateWith<PuzzleSystemController>("PuzzleSystemController");
  PuzzlePlaceholderUI* overlay = nullptr;
  std::vector<bool> finished;
};

TEST_F(PlaceholderTest, ACountdownShowsItsLabelsCountsDownAndSolvesAtZero) {
  auto& puzzle = Puzzle(true, 10);
  Start();
  EXPECT_EQ(overlay->txtTitle->text(), "FuseBox");
  EXPECT_EQ(overlay->txtDescription->text(), "(Insert puzzle description here)");
  EXPECT_EQ(Time(), "10.0");
  EXPECT_TRUE(Shown(overlay->txtTime.Get()));
  EXPECT_FALSE(Shown(overlay->btnSolve.Get()));
  world.Step(2);  // the push lands two late updates on
  EXPECT_EQ(ui.TopMenu(), overlay);
  EXPECT_TRUE(overlay->node().activeSelf());

  world.StepSeconds(1.0);
  EXPECT_EQ(Time(), "9.0");
  EXPECT_TRUE(finished.empty());
  // With the second already stepped this makes 10.1 seconds, just past the ten of the countdown,
  // so rounding in the frame times can't leave it short.
  world.StepSeconds(9.1);
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_TRUE(puzzle.IsPuzzleSolved());
  world.Step();
  EXPECT_FALSE(ui.HasOpenMenu());
}

TEST_F(PlaceholderTest, NoTimeSolvesOnTheFirstFrameAndTitlesAreKept) {
  auto& puzzle = Puzzle(true, 0, "Fuses");
  puzzle.description = "Swap the fuses.";
  Start();
  EXPECT_EQ(overlay->txtTitle->text(), "Fuses");
  EXPECT_EQ(overlay->txtDescription->text(), "Swap the fuses.");
  EXPECT_EQ(Time(), "0.0");
  // Even with no time to wait, the start itself doesn't solve. The first update does, so the
  // caller has its start result before the callback comes.
  EXPECT_TRUE(finished.empty());
  world.Step();
  EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(PlaceholderTest, WithoutCountdownTheButtonOrTheInteractionSolvesAndPopsTheOverlay) {
  struct Case {
    const char* name;
    void (*solve)(PlaceholderTest&);
  };
  const Case cases[] = {
      {"button", [](PlaceholderTest& t) { t.overlay->btnSolve->Click(); }},
      {"interaction", [](PlaceholderTest& t) { t.world.PressKey(engine::KeyCode::Return); }},
  };
  for (const Case& c : cases) {
    finished.clear();
    auto& puzzle = Puzzle(false, 0.25f);
    Start();
    EXPECT_EQ(Time(), "0.3") << c.name;  // one decimal, a half away from zero
    EXPECT_TRUE(Shown(overlay->btnSolve.Get())) << c.name;
    EXPECT_FALSE(Shown(overlay->txtTime.Get())) << c.name;
    world.StepSeconds(1.0);
    EXPECT_TRUE(finished.empty()) << c.name;  // no countdown
    EXPECT_EQ(ui.TopMenu(), overlay) << c.name;

    c.solve(*this);
    // A click solves at once, but a pressed key is seen only when a frame updates. Two frames
    // cover both ways and the pop that follows.
    world.Step(2);
    EXPECT_EQ(finished, std::vector<bool>{true}) << c.name;
    EXPECT_FALSE(ui.HasOpenMenu()) << c.name;
    // The next case spawns another FuseBox. With the old one still registered, the controller
    // would start that first one again, already solved.
    engine::Object::Destroy(&puzzle.node());
    world.Step();
  }
}

TEST_F(PlaceholderTest, WithoutAnOverlayNothingIsShownAndItStillSolves) {
  // Only the controller's link is cleared. The overlay and its labels still exist, so Time() can
  // be read and shows that nothing wrote to it.
  controller.placeholderUI = nullptr;
  Puzzle(true, 0.5f);
  Start();
  EXPECT_EQ(Time(), "");
  world.StepSeconds(0.6);
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_FALSE(ui.HasOpenMenu());
}

// The overlay menu the puzzle's pop must leave alone: it was on the stack before the start.
TEST_F(PlaceholderTest, ASecondSolveInTheSameStartNeitherSolvesNorPopsAgain) {
  engine::Node& below = world.CreateNode("Inventory");
  below.SetActive(false);
  auto& inventory = below.AddComponent<MenuOverlayBase>();
  inventory._gameInputMode = GameInputMode::Gameplay;
  ui.PushMenu(&inventory, true);
  auto& puzzle = Puzzle(false, 1);
  int solvedEvents = 0;
  // Solved events are counted apart from the finished callbacks, so a repeated solve shows up even
  // when no callback is left to call.
  puzzle.onPuzzleSolved.AddListener(engine::Delegate<void()>::Keyed(&solvedEvents, [&] { ++solvedEvents; }));
  Start();
  world.Step(2);
  ASSERT_EQ(ui.TopMenu(), overlay);

  // The interaction solves in the hub's update; the button, clicked before the pop lands,
  // asks again, and so does a click after the pop landed.
  world.PressKey(engine::KeyCode::Return);
  world.Step();
  overlay->btnSolve->Click();
  world.Step(2);
  overlay->btnSolve->Click();
  world.Step(3);
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_EQ(solvedEvents, 1);
  EXPECT_EQ(ui.TopMenu(), &inventory);
  // One screen left means one pop: a second would have taken the inventory off as well.
  EXPECT_EQ(ui.ScreenHistory().Screens.size(), 1U);
  EXPECT_FALSE(world.log().Contains("[UIManager]"));

  // A new start may be solved again.
  Start();
  world.Step(2);
  overlay->btnSolve->Click();
  world.Step(3);
  EXPECT_EQ(finished, (std::vector<bool>{true, true}));
  EXPECT_EQ(ui.TopMenu(), &inventory);
}

TEST_F(PlaceholderTest, ASolveBeforeThePushLandsCancelsThePush) {
  Puzzle(true, 0);
  Start();
  world.Step();  // solved in the first frame, the push still on its way
  ASSERT_EQ(finished, std::vector<bool>{true});
  // A push needs two late updates, so four more frames would bring up one that had not been
  // cancelled.
  world.Step(4);
  EXPECT_FALSE(ui.HasOpenMenu());
  EXPECT_FALSE(ui.IsPushPending());
  EXPECT_FALSE(overlay->node().activeSelf());
  EXPECT_FALSE(world.log().Contains("[UIManager]"));
}

}  // namespace
}  // namespace Roadmoor
