/*
 * Tests the graph core without a world or files: how flow runs through connected nodes, how value
 * inputs get their data, how ports are identified, and how nested graphs and named events behave.
 * Flow is pushed, as firing an output calls the connected inputs directly, while values are pulled
 * when an input is read. Most tests build a small graph, call Begin and compare the order of the
 * trace lines; a relay writes one line before it fires its output and one after that returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestNodes.h"
#include "engine/core/Log.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphEventNode.h"
#include "engine/graph/MacroNode.h"
#include "engine/graph/StartNode.h"

namespace engine::graph::testing {
namespace {

using ::testing::ElementsAre;

// Connects two flow ports and returns the target node. Looking up an unknown id gives null, which
// is dereferenced here, so both ids must exist on their nodes.
GraphNode& Out(GraphNode& from, GraphNode& to, const char* outId = "Out", const char* inId = "In") {
  EXPECT_TRUE(Graph::Connect(*from.GetFlowOut(outId), *to.GetFlowIn(inId)));
  return to;
}

TEST(Flow, FiringRunsEverythingDownstreamBeforeItReturns) {
  Trace trace;
  Graph graph("chain");
  auto& start = graph.AddNode<StartNode>();
  auto& a = graph.AddNode<RelayNode>(&trace, "a");
  auto& b = graph.AddNode<RelayNode>(&trace, "b");
  auto& c = graph.AddNode<RelayNode>(&trace, "c");
  Out(start, a);
  Out(a, b);
  Out(a, c);  // one output, two inputs: in connection order
  graph.Begin();
  // The run is depth first: b finishes before c starts, and a.after comes last because a is still
  // inside its own firing until both have returned.
  EXPECT_THAT(trace, ElementsAre("a.begin", "b.begin", "c.begin", "a.in", "b.in", "b.after", "c.in", "c.after",
                                 "a.after"));
  // The count grows with each connection passed: start to a is one hop, a to b makes two.
  EXPECT_EQ(a.lastSignal.hops, 1u);
  EXPECT_EQ(b.lastSignal.hops, 2u);
  EXPECT_TRUE(FlowSignal{}.IsFresh());
  EXPECT_FALSE(a.lastSignal.IsFresh());
}

TEST(Flow, IdsAreNodeOrderAndConnectionsKnowBothEnds) {
  Graph graph;
  auto& a = graph.AddNode<RelayNode>();
  auto& b = graph.AddNode<RelayNode>();
  EXPECT_EQ(a.ID(), 1);
  EXPECT_EQ(b.ID(), 2);
  // A taken id is refused with a null result; the existing node keeps it.
  EXPECT_EQ(graph.AddNode(std::make_unique<RelayNode>(), 2), nullptr);  // ID taken
  EXPECT_FALSE(a.GetFlowOut("Out")->IsConnected());
  Out(a, b);
  // Connecting the same pair again is refused, so the input cannot be called twice for one firing.
  EXPECT_FALSE(Graph::Connect(*a.GetFlowOut("Out"), *b.GetFlowIn("In")));  // twice
  EXPECT_TRUE(a.GetFlowOut("Out")->IsConnected());
  EXPECT_TRUE(b.GetFlowIn("In")->IsConnected());
  EXPECT_FALSE(a.GetFlowIn("In")->IsConnected());
  // Inputs and outputs are looked up separately: each id exists on this node, but on the other
  // side.
  EXPECT_EQ(a.GetFlowIn("Out"), nullptr);
  EXPECT_EQ(a.GetOutputPort("In"), nullptr);
}

TEST(Flow, AFlowThatLoopsIntoItselfStopsWithOneError) {
  CaptureSink log;
  Graph graph;
  auto& start = graph.AddNode<StartNode>();
  auto& a = graph.AddNode<RelayNode>();
  Out(start, a);
  // Firing is a nested call, so without a limit this loop would recurse until the stack ran out.
  // The single error shows that the levels do not each report it as they unwind.
  Out(a, a);
  graph.Begin();
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("loops back into itself"));
}

TEST(Values, AnInputReadsTheConnectedGetterWhenReadElseItsOwnValue) {
  Graph graph;
  auto& source = graph.AddNode<FloatSourceNode>();
  auto& wired = graph.AddNode<FloatProbeNode>();
  auto& loose = graph.AddNode<FloatProbeNode>();
  ASSERT_TRUE(Graph::Connect(*source.GetValueOut("Value"), *wired.GetValueIn("X")));
  EXPECT_EQ(source.reads, 0);  // connecting reads nothing

  source.value = 1.5f;
  wired.GetFlowIn("In")->Call({});
  source.value = 2.5f;
  wired.GetFlowIn("In")->Call({});
  // Each call reads the source afresh, so the change from 1.5 to 2.5 is seen without reconnecting,
  // at the cost of exactly one read per call.
  EXPECT_THAT(wired.seen, ElementsAre(1.5f, 2.5f));
  EXPECT_EQ(source.reads, 2);

  loose.GetFlowIn("In")->Call({});
  loose.GetValueIn<float>("X")->SetValue(3.0f);
  loose.GetFlowIn("In")->Call({});
  // The unconnected input first gives its declared default of 7, then the 3 set on it. Setting a
  // value leaves DefaultValue unchanged.
  EXPECT_THAT(loose.seen, ElementsAre(7.0f, 3.0f));
  EXPECT_EQ(loose.GetValueIn<float>("X")->DefaultValue(), 7.0f);

  EXPECT_TRUE(source.GetValueOut("Value")->IsConnected());
  EXPECT_TRUE(wired.GetValueIn("X")->IsConnected());
  EXPECT_FALSE(loose.GetValueIn("X")->IsConnected());
}

TEST(Values, AnInputTakesOneSourceOfItsOwnType) {
  struct IntSource : GraphNode {
    void DeclarePorts() override { AddValueOut<int>("Value", [] { return 1; }); }
  };
  Graph graph;
  auto& ints = graph.AddNode<IntSource>();
  auto& floats = graph.AddNode<FloatSourceNode>();
  auto& probe = graph.AddNode<FloatProbeNode>();
  // Unlike the variable store, a connection does not convert between int and float. The typed
  // lookup below likewise gives null for the wrong type.
  EXPECT_FALSE(Graph::Connect(*ints.GetValueOut("Value"), *probe.GetValueIn("X")));
  EXPECT_EQ(probe.GetValueIn<int>("X"), nullptr);
  EXPECT_TRUE(Graph::Connect(*floats.GetValueOut("Value"), *probe.GetValueIn("X")));
  // Refused because the input already has its one source.
  EXPECT_FALSE(Graph::Connect(*floats.GetValueOut("Value"), *probe.GetValueIn("X")));
}

TEST(Ports, IdDefaultsToTheNameAndADuplicateIdIsReported) {
  struct Node : GraphNode {
    void DeclarePorts() override {
      AddFlowOut("Out", "out");
      AddFlowOut("Twice");
      AddFlowOut("Twice");
      AddFlowIn("Twice", [](FlowSignal) {});  // inputs and outputs are apart
    }
  };
  CaptureSink log;
  Graph graph;
  auto& node = graph.AddNode<Node>();
  // The port was declared with the name "Out" and the id "out". Lookup goes by id and is
  // case-sensitive, so "Out" finds nothing.
  EXPECT_EQ(node.GetFlowOut("out")->Name(), "Out");
  EXPECT_EQ(node.GetFlowOut("Out"), nullptr);
  // The duplicate is reported but still added: "out" plus two ports called "Twice" make three.
  EXPECT_EQ(node.FlowOutputs().size(), 3u);
  EXPECT_EQ(log.Matching("declares the output port id 'Twice' twice").size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A nested graph: In -> relay "inner" -> Out, plus an event node "Ping".
std::unique_ptr<Graph> MakeInner(Trace& trace) {
  auto inner = std::make_unique<Graph>("inner");
  auto& in = inner->AddNode<MacroInputNode>();
  in.portName = "Go";
  auto& relay = inner->AddNode<RelayNode>(&trace, "inner");
  auto& out = inner->AddNode<MacroOutputNode>();
  out.portName = "Done";
  auto& ping = inner->AddNode<GraphEventNode>();
  ping.eventName = "Ping";
  Out(in, relay);
  Out(relay, out);
  // The relay's input now has two sources, the macro input and the event node, so either one leads
  // on to Done.
  Out(ping, relay);
  return inner;
}

TEST(Macro, FlowPassesThroughTheNestedGraphWhichRunsWithItsHolder) {
  Trace trace;
  Graph graph("outer");
  auto& start = graph.AddNode<StartNode>();
  auto& macro = graph.AddNode<MacroNode>(MakeInner(trace));
  auto& after = graph.AddNode<RelayNode>(&trace, "after");
  Out(start, macro, "Out", "Go");
  Out(macro, after, "Done", "In");
  ASSERT_EQ(macro.FlowInputs().size(), 1u);
  ASSERT_EQ(macro.FlowOutputs().size(), 1u);
  // Root climbs from the nested graph to the outermost one that holds it.
  EXPECT_EQ(&macro.NestedGraph()->Root(), &graph);

  graph.Begin();
  // The nested relay begins at the macro's place in the node order, ahead of "after". Flow leaves
  // through Done while the inner relay is still firing, so the lines of "after" fall between
  // inner.in and inner.after.
  EXPECT_THAT(trace, ElementsAre("inner.begin", "after.begin", "inner.in", "after.in", "after.after", "inner.after"));
  trace.clear();
  // Sent to the outer graph, yet heard by the event node inside the macro.
  graph.SendEvent("Ping");
  EXPECT_THAT(trace, ElementsAre("inner.in", "after.in", "after.after", "inner.after"));
  trace.clear();
  graph.End();
  EXPECT_THAT(trace, ElementsAre("inner.end", "after.end"));
}

TEST(GraphEvents, ReachEventNodesOfThatNameWhileRunningAndWaitOutAPause) {
  Trace trace;
  Graph graph;
  // Adds an event node and a relay that notes when the event arrives. The relay's tag tells apart
  // the two nodes that listen for the same name.
  auto add = [&](const char* event, const char* tag) {
    auto& node = graph.AddNode<GraphEventNode>();
    node.eventName = event;
    Out(node, graph.AddNode<RelayNode>(&trace, tag));
  };
  add("OpenMenu", "open1");
  add("CloseMenu", "close");
  add("OpenMenu", "open2");

  graph.SendEvent("OpenMenu");  // not running: dropped
  graph.Begin();
  // Drops the begin lines, leaving only what the next event causes.
  trace.clear();
  graph.SendEvent("OpenMenu");
  EXPECT_THAT(trace, ElementsAre("open1.in", "open1.after", "open2.in", "open2.after"));
  trace.clear();
  graph.Pause();
  graph.SendEvent("CloseMenu");
  graph.SendEvent("OpenMenu");
  EXPECT_TRUE(trace.empty());
  graph.Resume();
  // Held events come out in the order they were sent, so close runs first although open1 was added
  // earlier. Within one event, the listeners run in node order.
  EXPECT_THAT(trace, ElementsAre("close.in", "close.after", "open1.in", "open1.after", "open2.in", "open2.after"));
}

TEST(GraphEvents, ANodeSendsToTheWholeGraphFromInsideAMacro) {
  struct Sender : GraphNode {
    void DeclarePorts() override {
      AddFlowIn("In", [this](FlowSignal) { SendGraphEvent("OnSaveGameLoaded"); });
    }
  };
  Trace trace;
  auto inner = std::make_unique<Graph>("inner");
  auto& in = inner->AddNode<MacroInputNode>();
  // Named "In" so that the helper's default port id also fits the macro node.
  in.portName = "In";
  Out(in, inner->AddNode<Sender>());
  Graph graph;
  auto& start = graph.AddNode<StartNode>();
  auto& macro = graph.AddNode<MacroNode>(std::move(inner));
  auto& listener = graph.AddNode<GraphEventNode>();
  listener.eventName = "OnSaveGameLoaded";
  Out(start, macro);
  Out(listener, graph.AddNode<RelayNode>(&trace, "heard"));
  graph.Begin();
  // The event is sent while Begin is still running the start node's flow. The listener, though
  // added after the macro, has already begun and therefore hears it.
  EXPECT_THAT(trace, ElementsAre("heard.begin", "heard.in", "heard.after"));
}

}  // namespace
}  // namespace engine::graph::testing
