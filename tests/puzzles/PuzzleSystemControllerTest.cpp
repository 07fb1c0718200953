/*
 * Named puzzles are started through the controller, and the tests check who gets called back when
 * they are solved. The controller holds one current puzzle and one pending callback, and a later
 * start replaces both. While a puzzle runs, its step is hooked to the general update hub, and
 * solving or proceeding without a solve unhooks it. The counting puzzle shows the starts and
 * steps, and the fixture's two lists show the callbacks and what listeners read at the solved
 * event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "puzzles/PuzzleSystemController.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "tests/interaction/RideRoot.h"

namespace Roadmoor {
namespace {

using testing::Spawn;

// Counts its starts and steps; what each solved listener read of IsPuzzleSolved.
class CountingPuzzle : public RegisteredPuzzleSystem {
 public:
  void StartPuzzle() override { ++starts; }
  void UpdatePuzzle() override { ++steps; }
  int starts = 0;
  int steps = 0;
};

class PuzzleSystemControllerTest : public ::testing::Test {
 protected:
  CountingPuzzle& Puzzle(const std::string& name) {
    auto& puzzle = Spawn<CountingPuzzle>(world, name);
    // The flag is read inside the event, not after it, so the list shows whether a puzzle already
    // counts as solved when its listeners run.
    puzzle.onPuzzleSolved.AddListener(engine::Delegate<void()>::Keyed(
        &solvedSeen, [this, p = &puzzle] { solvedSeen.push_back(p->IsPuzzleSolved()); }));
    return puzzle;
  }
  PuzzleSystemController::FinishedCallback Record(std::string label) {
    // The label is captured by value because the controller keeps the callback long after Record
    // has returned.
    return PuzzleSystemController::FinishedCallback(
        [this, label](bool solved) { finished.push_back(label + (solved ? ":solved" : ":unsolved")); });
  }

  engine::testing::HeadlessWorld world;
  testing::RideRoot root{world};
  UpdateManager& hub = world.CreateWith<UpdateManager>("UpdateManager");
  PuzzleSystemController& controller = world.CreateWith<PuzzleSystemController>("PuzzleSystemController");
  std::vector<std::string> finished;
  std::vector<bool> solvedSeen;
};

TEST_F(PuzzleSystemControllerTest, ANameRegisteredTwiceStartsTheFirstAndSolvingCallsBackOnce) {
  auto& first = Puzzle("Box");
  auto& second = Puzzle("Box");
  EXPECT_TRUE(controller.TryStartPuzzle("Box", Record("a")).Succeeded());
  // The second start takes the place of callback "a", so the solve below reports only "b".
  EXPECT_TRUE(controller.TryStartPuzzle("Box", Record("b")).Succeeded());  // subscribed twice
  EXPECT_EQ(first.starts, 2);
  EXPECT_EQ(second.starts, 0);
  world.Step(2);
  EXPECT_EQ(first.steps, 2);  // one step a frame, however often started

  first.SolvePuzzleSystem();
  EXPECT_EQ(finished, std::vector<std::string>{"b:solved"});
  EXPECT_EQ(solvedSeen, std::vector<bool>{true});
  EXPECT_FALSE(controller.HasPendingCallback());
  world.Step();
  // The count stays at 2 after another frame because solving took the step off the hub.
  EXPECT_EQ(first.steps, 2);

  // Solved for good: a restart neither resets the flag nor calls an old callback.
  EXPECT_TRUE(controller.TryStartPuzzle("Box", Record("c")).Succeeded());
  EXPECT_TRUE(first.IsPuzzleSolved());
  // Fast-forwarding a puzzle that is already solved still ends the new start and calls its
  // callback.
  first.FastForwardPuzzle();
  EXPECT_EQ(finished, (std::vector<std::string>{"b:solved", "c:solved"}));
}

TEST_F(PuzzleSystemControllerTest, ProceedingWithoutSolveKeepsTheCallbackUntilALaterSolve) {
  auto& shells = Puzzle("Shells");
  ASSERT_TRUE(controller.TryStartPuzzle("Shells", Record("a")).Succeeded());
  world.Step();
  shells.ProceedWithoutSolve();
  world.Step(2);
  // One step came before proceeding and none in the two frames after it, so the step is unhooked
  // although the puzzle is unsolved.
  EXPECT_EQ(shells.steps, 1);
  EXPECT_FALSE(shells.IsPuzzleSolved());
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(solvedSeen.empty());

  shells.StartPuzzleSystem();  // the puzzle starts itself again: its step is hooked again
  world.Step();
  EXPECT_EQ(shells.steps, 2);
  shells.SolvePuzzleSystem();
  EXPECT_EQ(finished, std::vector<std::string>{"a:solved"});
}

TEST_F(PuzzleSystemControllerTest, AnOlderPuzzlesSolveDoesNotEndANewerStart) {
  auto& older = Puzzle("Older");
  auto& newer = Puzzle("Newer");
  ASSERT_TRUE(controller.TryStartPuzzle("Older", Record("older")).Succeeded());
  older.ProceedWithoutSolve();
  ASSERT_TRUE(controller.TryStartPuzzle("Newer", Record("newer")).Succeeded());
  // The older puzzle can still be solved after the newer one has started, but the pending callback
  // now belongs to the newer start and must survive.
  older.SolvePuzzleSystem();
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(controller.CurrentPuzzle(), &newer);
  newer.SolvePuzzleSystem();
  EXPECT_EQ(finished, std::vector<std::string>{"newer:solved"});
}

TEST_F(PuzzleSystemControllerTest, AnUnknownNameFailsWithItsLineAndNothingCallsBackLater) {
  auto& box = Puzzle("Box");
  ASSERT_TRUE(controller.TryStartPuzzle("Box", Record("box")).Succeeded());
  // Clearing the log first lets the error count below cover the failed start alone.
  world.log().Clear();
  EXPECT_TRUE(controller.TryStartPuzzle("Crate", Record("crate")).Failed());
  const auto lines = world.log().Matching("Puzzle 'Crate' not found or null!");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  // The failed start leaves the box as the current puzzle but drops its callback, so solving it
  // afterwards reports to nobody.
  EXPECT_EQ(controller.CurrentPuzzle(), &box);

  box.SolvePuzzleSystem();
  EXPECT_TRUE(finished.empty());
}

TEST_F(PuzzleSystemControllerTest, WithoutTheGeneralHubAPuzzleStartsAndSolvesWithoutSteps) {
  auto& box = Puzzle("Box");
  engine::Object::Destroy(&hub.node());
  // Destroying the hub takes effect over a frame, so one is stepped before the start that has to
  // manage without it.
  world.Step();
  ASSERT_TRUE(controller.TryStartPuzzle("Box", Record("box")).Succeeded());
  world.Step(2);
  EXPECT_EQ(box.steps, 0);
  box.SolvePuzzleSystem();
  EXPECT_EQ(finished, std::vector<std::string>{"box:solved"});
}

}  // namespace
}  // namespace Roadmoor
