/*
 * Runs graphs through their controller component inside a headless world. A graph is either built
 * in code and handed over with SetGraph, or named by file and loaded when the controller wakes;
 * stepping the world or toggling the node then drives it, and a trace or the variable store shows
 * what ran. The later tests cover which variable store the nodes use, how global stores are found
 * by name, and what happens when there is no graph or no store.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestNodes.h"
#include "engine/data/Content.h"
#include "engine/graph/GlobalGraphBlackboard.h"
#include "engine/graph/GraphController.h"
#include "engine/graph/GraphEventNode.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/NodeTypes.h"
#include "engine/graph/StartNode.h"
#include "engine/graph/VariableNodes.h"
#include "engine/testing/HeadlessWorld.h"

namespace engine::graph::testing {
namespace {

using ::testing::ElementsAre;
using engine::testing::HeadlessWorld;

// start -> relay "run" ; event "Ping" -> relay "ping"
std::unique_ptr<Graph> Sample(Trace& trace) {
  // The relays write through a pointer to the caller's trace, so the trace must outlive the
  // graph's last hook. Nodes are added in the order in which their begin and end lines are
  // expected.
  auto graph = std::make_unique<Graph>("sample");
  auto& start = graph->AddNode<StartNode>();
  auto& run = graph->AddNode<RelayNode>(&trace, "run");
  auto& ping = graph->AddNode<GraphEventNode>();
  ping.eventName = "Ping";
  auto& pinged = graph->AddNode<RelayNode>(&trace, "ping");
  Graph::Connect(start.Out(), *run.GetFlowIn("In"));
  Graph::Connect(ping.Out(), *pinged.GetFlowIn("In"));
  return graph;
}

TEST(Controller, RunsItsGraphWithTheComponentsLifecycle) {
  HeadlessWorld w;
  Trace trace;
  auto& controller = w.CreateWith<GraphController>("ride");
  controller.SetGraph(Sample(trace));
  EXPECT_TRUE(trace.empty());  // begins in its first frame
  w.Step();
  // Both nodes begin before the start node fires, and run.after follows once everything downstream
  // of the relay has returned.
  EXPECT_THAT(trace, ElementsAre("run.begin", "ping.begin", "run.in", "run.after"));
  EXPECT_TRUE(controller.IsRunning());

  trace.clear();
  controller.PauseGraph();
  // An event sent during a pause is held, and ResumeGraph delivers it before returning, without a
  // world step.
  controller.SendEvent("Ping");
  EXPECT_TRUE(trace.empty());
  controller.ResumeGraph();
  EXPECT_THAT(trace, ElementsAre("ping.in", "ping.after"));

  trace.clear();
  controller.node().SetActive(false);
  EXPECT_THAT(trace, ElementsAre("run.end", "ping.end"));
  // This one goes to a graph that has ended. No ping.in appears after the node is active again, so
  // the event was dropped and not held as in a pause.
  controller.SendEvent("Ping");
  trace.clear();
  // Switching the node back on begins the graph at once and fires the start node again; only the
  // first begin waits for a frame.
  controller.node().SetActive(true);
  EXPECT_THAT(trace, ElementsAre("run.begin", "ping.begin", "run.in", "run.after"));
  trace.clear();
  Object::Destroy(&controller.node());
  EXPECT_THAT(trace, ElementsAre("run.end", "ping.end"));
}

TEST(Controller, LoadsItsGraphFileWhenItWakesAndRunsIt) {
  NodeTypes::RegisterGraphTypes();
  HeadlessWorld w;
  engine::Content content(w.world(), ROADMOOR_CONTENT_DIR);
  auto& ride = w.CreateWith<GlobalGraphBlackboard>("Ride1");
  ride.variables.SetValue("menuOpen", true);  // a variable the store holds keeps its value
  auto& node = w.CreateNode("graph");
  // The node is inactive while the controller is added and filled in. Otherwise the controller
  // would wake, and look for its graph file, before graphFile was set.
  node.SetActive(false);
  auto& controller = node.AddComponent<GraphController>();
  controller.graphFile = "Graphs/Sample.json";
  controller.globalBlackboard = &ride;
  node.SetActive(true);
  w.Step();
  ASSERT_NE(controller.GetGraph(), nullptr);
  EXPECT_EQ(controller.GetGraph()->Name(), "Sample");
  EXPECT_EQ(ride.variables.GetValue<float>("CarSpeed"), 12.5f);
  EXPECT_EQ(ride.variables.GetValue<std::string>("currentEnvironment"), "Desert");
  EXPECT_TRUE(ride.variables.GetValue<bool>("menuOpen"));
  // Set to false first, so the true read below can only come from the OpenMenu event.
  ride.variables.SetValue("menuOpen", false);
  controller.SendEvent("OpenMenu");
  EXPECT_TRUE(ride.variables.GetValue<bool>("menuOpen"));
  EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

TEST(Controller, WithoutAGraphSaysSo) {
  HeadlessWorld w;
  w.CreateWith<GraphController>("empty");
  w.Step();
  EXPECT_TRUE(w.log().Contains("[GraphController] there is no graph to start"));
}

// start -> set "CarSpeed" := (get "CarSpeed" wired in) ... kept simple: set then read back.
TEST(Controller, VariableNodesUseTheGlobalStoreWhileItLivesElseTheirOwn) {
  HeadlessWorld w;
  auto& ride = w.CreateWith<GlobalGraphBlackboard>("Ride1");
  auto& controller = w.CreateWith<GraphController>("graph");
  controller.globalBlackboard = &ride;

  auto graph = std::make_unique<Graph>("vars");
  auto& start = graph->AddNode<StartNode>();
  auto& set = graph->AddNode<SetVariableNode<float>>();
  set.variableName = "CarSpeed";
  set.Value().SetValue(12.5f);
  auto& get = graph->AddNode<GetVariableNode<float>>();
  get.SetVariable("CarSpeed");
  Graph::Connect(start.Out(), *set.GetFlowIn("In"));
  controller.SetGraph(std::move(graph));
  w.Step();

  EXPECT_EQ(ride.variables.GetValue<float>("CarSpeed"), 12.5f);
  // The getter looks its variable up when it is read, so it sees the 12.5 that the set node wrote
  // during the step.
  EXPECT_EQ(get.Value().Value(), 12.5f);
  EXPECT_EQ(&controller.Blackboard(), &ride.variables);

  // With the global store gone the controller falls back to its own. The set node wrote only to
  // the global one, so CarSpeed is missing there and the getter gives 0.
  Object::Destroy(&ride.node());
  EXPECT_FALSE(controller.Blackboard().HasVariable("CarSpeed"));
  EXPECT_EQ(get.Value().Value(), 0.0f);
}

TEST(GlobalStores, AreListedInWakeOrderUntilDestroyed) {
  HeadlessWorld w;
  auto& first = w.CreateWith<GlobalGraphBlackboard>("Ride1");
  auto& other = w.CreateWith<GlobalGraphBlackboard>("Ride2");
  auto& second = w.CreateWith<GlobalGraphBlackboard>("Ride1");
  // Two stores may share a name. Find returns the one that woke first, and the next one takes over
  // when that is destroyed.
  EXPECT_THAT(GlobalGraphBlackboard::All(), ElementsAre(&first, &other, &second));
  EXPECT_EQ(GlobalGraphBlackboard::Find("Ride1"), &first);
  Object::Destroy(&first.node());
  EXPECT_EQ(GlobalGraphBlackboard::Find("Ride1"), &second);
  EXPECT_EQ(GlobalGraphBlackboard::Find("Ride3"), nullptr);
}

TEST(Variables, AGraphWithoutAStoreLogsAndReadsZero) {
  Graph graph;
  auto& get = graph.AddNode<GetVariableNode<int>>();
  get.variableName = "x";
  CaptureSink log;
  // No controller or SetBlackboard call gave this graph a store, so the read has to log and return
  // zero instead of following a null pointer.
  EXPECT_EQ(get.Value().Value(), 0);
  EXPECT_TRUE(log.Contains("has no variable store"));
}

}  // namespace
}  // namespace engine::graph::testing
