/*
 * Runs PuzzleStartNode and UnlockAchievementNode in a test world and judges them by the trace
 * their probes write. A test sets up a node, connects probes to its outputs, calls "In" through
 * Enter, then compares the trace, the node's status and the error count. Entries read label@hops:
 * a flow passed on carries the incoming hops plus one, while a flow started by an event begins
 * again at 1. The table-driven tests run their cases in one world, so a case sees what earlier
 * ones left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/ServiceLocator.h"
#include "narrative_nodes/PuzzleStartNode.h"
#include "narrative_nodes/UnlockAchievementNode.h"
#include "platform/AchievementPlatformSupportBase.h"
#include "platform/AchievementService.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "tests/narrative_nodes/NodeTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::NodeStatus;

// A puzzle whose start and step run what the test gives it.
class ScriptedPuzzle : public RegisteredPuzzleSystem {
 public:
  void StartPuzzle() override {}
  void UpdatePuzzle() override {
    if (onStep) onStep();
  }
  std::function<void()> onStep;
};

class PuzzleStartTest : public NodeTest {
 public:
  // The check on "Out" runs after its probe has pushed the label, so one firing leaves two
  // entries: the label, then the node's state at the moment the flow leaves it.
  PuzzleStartNode& Node(std::string puzzleName) {
    auto& node = Add<PuzzleStartNode>([](PuzzleStartNode& n) { n.eventList.elements = {"FuseFound", "FuseLost"}; });
    node.GetValueIn<std::string>("Puzzle Name")->SetValue(std::move(puzzleName));
    Probe(node, "FuseFound");
    Probe(node, "Out", [this, n = &node] {
      trace.push_back(std::string(n->Status() == NodeStatus::Resting ? "resting" : "running") +
                      (n->eventList.IsRegistered() ? " listening" : " deaf"));
    });
    return node;
  }
  ScriptedPuzzle& Puzzle(const std::string& name) { return AddBeforeWaking<ScriptedPuzzle>(world.CreateNode(name), [](ScriptedPuzzle&) {}); }
  void Send(const std::string& event) {
    ride.hub->eventSystem.SendEvent(event);
    world.Step();
  }
};

TEST_F(PuzzleStartTest, ListedEventsFireWhileThePuzzleRunsAndOutFollowsItsEnd) {
  auto& puzzle = Puzzle("FuseBox");
  auto& node = Node("FuseBox");
  Enter(node, 4);
  EXPECT_EQ(node.Status(), NodeStatus::Running);
  EXPECT_TRUE(trace.empty());

  puzzle.onStep = [this] { ride.hub->eventSystem.SendEvent("FuseFound"); };
  world.Step(2);
  // Send steps the world too; with the script still set, the running puzzle would add a third
  // FuseFound.
  puzzle.onStep = nullptr;
  Send("FuseLost");  // listed, but nothing is connected to it
  EXPECT_EQ(trace, (Trace{"FuseFound@1", "FuseFound@1"}));  // fresh signals

  trace.clear();
  puzzle.SolvePuzzleSystem();
  // No step lies between solving and this check: "Out" fires inside SolvePuzzleSystem, with 4 + 1
  // hops.
  EXPECT_EQ(trace, (Trace{"Out@5", "resting deaf"}));  // the signal of "In"
  Send("FuseFound");
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(PuzzleStartTest, AStartThatFailsOrSolvesAtOnceFiresOutWithinIn) {
  struct Case {
    const char* name;
    std::function<void(PuzzleStartTest&)> setup;
    int errors;
  };
  // The order matters: FuseBox must not exist yet in the first case, and the last case destroys
  // the controller that the others need.
  const Case cases[] = {
      {"unknown puzzle", [](PuzzleStartTest&) {}, 1},
      {"solved in its start",
       [](PuzzleStartTest& t) {
         auto& p = t.Puzzle("FuseBox");
         p.onPuzzleStarted.AddListener(engine::Delegate<void()>::Keyed(&t, [&p] { p.SolvePuzzleSystem(); }));
       },
       0},
      {"no puzzle controller", [](PuzzleStartTest& t) { engine::Object::Destroy(&t.controller.node()); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup(*this);
    world.Step();
    // Drops whatever the setup logged, so the error count below covers the node alone.
    world.log().Clear();
    trace.clear();
    auto& node = Node("FuseBox");
    Enter(node);
    EXPECT_EQ(trace, (Trace{"Out@1", "resting deaf"}));
    EXPECT_EQ(node.Status(), NodeStatus::Resting);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), c.errors);
    // Nodes of earlier cases stay in the graph with probes on the same trace, so a size of 2 also
    // shows that none of them still listens.
    Send("FuseFound");
    EXPECT_EQ(trace.size(), 2u);
  }
}

// A back-end that needs no sign-in, knows every achievement and cannot report: the service
// keeps what it was asked to report and answers at once.
class KeepingPlatform : public AchievementPlatformSupportBase {
 public:
  KeepingPlatform() : AchievementPlatformSupportBase({}, AchievementPlatformType::Steam) {}
};

TEST_F(NodeTest, UnlockAchievementReportsItsAssetAndAlwaysGoesOn) {
  auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
  auto& service = world.CreateWith<AchievementService>("AchievementService");
  service.SetCurrentPlatform(std::make_unique<KeepingPlatform>());
  auto achievement = std::make_shared<AchievementObject>();

  auto& node = Add<UnlockAchievementNode>();
  EXPECT_EQ(node.Title(), "Unlock Achievement");
  Probe(node, "Out");
  struct Case {
    const char* name;
    std::shared_ptr<AchievementObject> asset;
    bool registered;
    int errors;
  };
  // The service stays registered from the second case on, which leaves the null asset as the only
  // cause of the third case's error.
  const Case cases[] = {
      {"no service", achievement, false, 1},
      {"reported", achievement, true, 0},
      {"no asset", nullptr, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.registered && locator.GetService<AchievementService>() == nullptr) locator.Register(service);
    world.log().Clear();
    trace.clear();
    node.GetValueIn<std::shared_ptr<AchievementObject>>("Achievement Object")->SetValue(c.asset);
    Enter(node, 2);
    EXPECT_EQ(trace, Trace{"Out@3"});
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), c.errors);
  }
  // The null asset ran last, so this also shows that it did not replace the achievement reported
  // before it.
  EXPECT_EQ(service.LastReportedAchievement(), achievement);
}

}  // namespace
}  // namespace Roadmoor::testing
