// What the narrative engine gives the presentation, user interface, puzzles and node library:
// one row per promise that the narrative engine's own tests leave unshown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graph/Graph.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "narrative/nodes/DriverSpeechNarrativeNode.h"
#include "narrative/nodes/UpdateNarrativeNode.h"
#include "narrative/nodes/WaitForNarrativeEventNode.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;

struct Ride {
  Ride() {
    RideRoot::Install({[ref = engine::Ref<NarrativeSystemManager>(&hub)] { return ref.Get(); },
                       [] { return std::string("Ride1"); }});
  }
  ~Ride() { RideRoot::Uninstall(); }

  engine::testing::HeadlessWorld world;
  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
  NarrativeSystemManager& hub = world.CreateWith<NarrativeSystemManager>("NarrativeSystemManager");
};

// An UpdateNarrativeNode whose leaving a test can ask for.
class Ticker : public UpdateNarrativeNode {
 public:
  using UpdateNarrativeNode::Leave;
  int ticks = 0;

 protected:
  void OnUpdate() override { ++ticks; }
};

// A driver-speech node entered through its "In".
void EnterLine(DriverSpeechNarrativeNode& line) { line.GetFlowIn("In")->Call({}); }

// eventSystem: each event calls the handler of exactly its name, with the name; a name
// without a handler is dropped, not kept for a handler registered later.
void EventSystemExactNamesAndDrops() {
  Ride ride;
  std::vector<std::string> heard;
  ride.hub.eventSystem.RegisterAction(
      "Door.Open", EventCallback([&heard](const std::string& name) { heard.push_back(name); }));
  for (const char* name : {"Door", "Door.Open", "door.open", "Radio.On"})
    ride.hub.eventSystem.SendEvent(name);
  ride.world.Step();
  ride.hub.eventSystem.RegisterAction(
      "Radio.On", EventCallback([&heard](const std::string& name) { heard.push_back(name); }));
  ride.world.Step();
  EXPECT_THAT(heard, ElementsAre("Door.Open"));
  EXPECT_EQ(ride.hub.eventSystem.QueuedCount(), 0u);
}

// UpdateNarrativeNode: "In" enters it Running and ticking on the narrative hub, which a
// pause stops; Leave rests it and stops its ticks.
void UpdateNodeEnterAndLeave() {
  Ride ride;
  engine::graph::Graph graph;
  auto& ticker = static_cast<Ticker&>(graph.AddNode(std::make_unique<Ticker>()));
  graph.Begin();
  ticker.GetFlowIn("In")->Call({});
  EXPECT_EQ(ticker.Status(), engine::graph::NodeStatus::Running);
  ride.world.Step(2);
  ride.updater.SetEnabled(false);  // as every pause does
  ride.world.Step(2);
  ride.updater.SetEnabled(true);
  ticker.Leave();
  ride.world.Step(2);
  EXPECT_EQ(ticker.ticks, 2);
  EXPECT_EQ(ticker.Status(), engine::graph::NodeStatus::Resting);
}

// EventWaitNode.GetFirstEvent: the first non-empty entry, or null.
void EventWaitFirstEvent() {
  Ride ride;
  engine::graph::Graph graph;
  auto wait = std::make_unique<WaitForNarrativeEventNode>();
  wait->_events = {"", "Bridge", "Tunnel"};
  auto& first = static_cast<WaitForNarrativeEventNode&>(graph.AddNode(std::move(wait)));
  ASSERT_NE(first.GetFirstEvent(), nullptr);
  EXPECT_EQ(*first.GetFirstEvent(), "Bridge");
  auto none = std::make_unique<WaitForNarrativeEventNode>();
  none->_events = {"", ""};
  EXPECT_EQ(static_cast<WaitForNarrativeEventNode&>(graph.AddNode(std::move(none))).GetFirstEvent(), nullptr);
}

// DriverSpeechNarrativeNode.LastEnteredNode: the line entered last, none once that node is
// gone; its Data.SoundEventEmitter is null while no voice was started.
void DriverSpeechLastEnteredNode() {
  Ride ride;
  auto graph = std::make_unique<engine::graph::Graph>();
  auto& first =
      static_cast<DriverSpeechNarrativeNode&>(graph->AddNode(std::make_unique<DriverSpeechNarrativeNode>()));
  auto& second =
      static_cast<DriverSpeechNarrativeNode&>(graph->AddNode(std::make_unique<DriverSpeechNarrativeNode>()));
  graph->Begin();
  EXPECT_EQ(first.Data.SoundEventEmitter, nullptr);
  EnterLine(first);
  EnterLine(second);
  EXPECT_EQ(DriverSpeechNarrativeNode::LastEnteredNode, &second);
  EnterLine(first);
  EXPECT_EQ(DriverSpeechNarrativeNode::LastEnteredNode, &first);
  graph.reset();
  EXPECT_EQ(DriverSpeechNarrativeNode::LastEnteredNode, nullptr);
}

struct Line {
  const char* name;
  void (*check)();
};

const Line LINES[] = {
    {"EventSystem_ExactNamesAndDrops", EventSystemExactNamesAndDrops},
    {"UpdateNarrativeNode_EnterAndLeave", UpdateNodeEnterAndLeave},
    {"EventWaitNode_FirstEvent", EventWaitFirstEvent},
    {"DriverSpeechNarrativeNode_LastEnteredNode", DriverSpeechLastEnteredNode},
};

class NarrativeContract : public ::testing::TestWithParam<Line> {};

TEST_P(NarrativeContract, Holds) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(Lines, NarrativeContract, ::testing::ValuesIn(LINES),
                         [](const ::testing::TestParamInfo<Line>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Roadmoor::testing
