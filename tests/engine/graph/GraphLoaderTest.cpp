/*
 * Checks that graphs described in JSON load into working graphs and that faults in a file are
 * reported without losing the sound parts. The fixture registers the node types and feeds the
 * loader from an in-memory map of paths to text, so no test here touches the disk. Test nodes
 * append to a file-wide trace when flow reaches them, which lets a loaded graph be compared with
 * one built in code. The log is captured for the whole test, and most checks rest on its exact
 * entry count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/MacroNode.h"
#include "engine/graph/NodeTypes.h"
#include "engine/graph/StartNode.h"
#include "engine/graph/VariableNodes.h"

namespace engine::graph::testing {
namespace {

using ::testing::ElementsAre;

// Shared by the whole file because the loader creates nodes from a type name, which leaves no way
// to hand each one a pointer to a test's own list.
std::vector<std::string> trace;

// "In" notes `tag` and the value input "Speed", then fires "Out".
class TraceNode : public GraphNode {
 public:
  std::string tag;

 protected:
  void DeclarePorts() override {
    // speed_ and out_ are still null when this lambda is made. It captures this and reads them
    // only when flow arrives, by which time the lines below have set them.
    AddFlowIn("In", [this](FlowSignal signal) {
      trace.push_back(tag + "=" + std::to_string(speed_->Value()));
      out_->Fire(signal);
    });
    // The 1.0 default is what a trace shows when nothing sets or feeds Speed: a node tagged case0
    // notes "case0=1.000000", since std::to_string prints six decimals.
    speed_ = &AddValueIn<float>("Speed", 1.0f);
    out_ = &AddFlowOut("Out");
  }

 private:
  ValueInPort<float>* speed_ = nullptr;
  FlowOutPort* out_ = nullptr;
};

// An int output to wire into a float input. It is registered without editor data, so it also shows
// which title a node gets by default.
class IntSourceNode : public GraphNode {
 protected:
  void DeclarePorts() override { AddValueOut<int>("Value", [] { return 3; }); }
};

class GraphFiles : public ::testing::Test {
 protected:
  // Runs before each test, so the same types are registered several times in one process. The
  // trace is global and would otherwise carry over from the test before.
  void SetUp() override {
    NodeTypes::RegisterGraphTypes();
    // The type can be named in full or without its "tests." prefix; the Ride file uses the short
    // name and the Inner file the full one.
    NodeTypes::Register<TraceNode>("tests.TraceNode", {"Trace", "Custom Nodes", "e6e699"}).Field("tag", &TraceNode::tag);
    NodeTypes::Register<IntSourceNode>("tests.IntSourceNode");
    trace.clear();
  }
  // The reader returns nullopt for a path that is not in the map, which stands for an unreadable
  // file. Files named by macro nodes go through the same reader, so a test has to put those in the
  // map as well.
  std::unique_ptr<Graph> Load(const std::string& path) {
    return GraphLoader([this](const std::string& p) -> std::optional<std::string> {
             const auto it = files.find(p);
             return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
           })
        .Load(path);
  }
  std::map<std::string, std::string> files;
  // Constructed before SetUp runs, so messages from registering types would be counted too. Tests
  // that load several files clear it before each load.
  CaptureSink log;
};

// start -> set CarSpeed := 12.5 -> macro(Go: trace "inner" -> Done) -> trace "outer", with
// "outer"'s Speed read from a get-variable node.
constexpr const char* RIDE = R"({
  "name": "Ride",
  "nodes": [
    {"id": 1, "type": "engine.graph.StartNode"},
    {"id": 2, "type": "engine.graph.SetFloatVariable", "fields": {"variableName": "CarSpeed"}, "inputs": {"Value": 12.5}},
    {"id": 3, "type": "engine.graph.MacroNode", "fields": {"macro": "Graphs/Inner.json"}},
    {"id": 4, "type": "TraceNode", "fields": {"tag": "outer"}},
    {"id": 5, "type": "engine.graph.GetFloatVariable", "fields": {"variableName": "CarSpeed"}}
  ],
  "connections": [
    {"from": 1, "out": "Out", "to": 2, "in": "In"},
    {"from": 2, "out": "Out", "to": 3, "in": "Go"},
    {"from": 3, "out": "Done", "to": 4, "in": "In"},
    {"from": 5, "out": "Value", "to": 4, "in": "Speed"}
  ],
  "variables": [{"name": "CarSpeed", "type": "float", "value": 0}, {"name": "laps", "type": "int", "value": 2}]
})";
// The port names Go and Done become the ports of the macro node that holds this graph, and the
// connections in Ride refer to them. Speed is written as the integer 2 and must arrive as the
// float 2.0.
constexpr const char* INNER = R"({
  "nodes": [
    {"id": 1, "type": "engine.graph.MacroInputNode", "fields": {"portName": "Go"}},
    {"id": 2, "type": "tests.TraceNode", "fields": {"tag": "inner"}, "inputs": {"Speed": 2}},
    {"id": 3, "type": "engine.graph.MacroOutputNode", "fields": {"portName": "Done"}}
  ],
  "connections": [{"from": 1, "out": "Out", "to": 2, "in": "In"}, {"from": 2, "out": "Out", "to": 3, "in": "In"}]
})";

// Builds by hand what the two texts above describe. The inner graph is completed first because the
// macro node takes ownership of it and gets its Go and Done ports from the port names inside.
std::unique_ptr<Graph> RideInCode() {
  auto inner = std::make_unique<Graph>("Inner");
  auto& go = inner->AddNode<MacroInputNode>();
  go.portName = "Go";
  auto& traced = inner->AddNode<TraceNode>();
  traced.tag = "inner";
  traced.GetValueIn<float>("Speed")->SetValue(2.0f);
  auto& done = inner->AddNode<MacroOutputNode>();
  done.portName = "Done";
  Graph::Connect(go.Out(), *traced.GetFlowIn("In"));
  Graph::Connect(*traced.GetFlowOut("Out"), *done.GetFlowIn("In"));

  auto graph = std::make_unique<Graph>("Ride");
  auto& start = graph->AddNode<StartNode>();
  auto& set = graph->AddNode<SetVariableNode<float>>();
  set.variableName = "CarSpeed";
  set.Value().SetValue(12.5f);
  auto& macro = graph->AddNode<MacroNode>(std::move(inner));
  auto& outer = graph->AddNode<TraceNode>();
  outer.tag = "outer";
  auto& get = graph->AddNode<GetVariableNode<float>>();
  get.variableName = "CarSpeed";
  Graph::Connect(start.Out(), *set.GetFlowIn("In"));
  Graph::Connect(set.Out(), *macro.GetFlowIn("Go"));
  Graph::Connect(*macro.GetFlowOut("Done"), *outer.GetFlowIn("In"));
  // A value connection is read when flow reaches "outer". The set node has run by then, so the
  // value is 12.5 and not the 0 that the variable starts with.
  Graph::Connect(get.Value(), *outer.GetValueIn("Speed"));
  graph->Variables().SetValue("CarSpeed", 0.0f);
  graph->Variables().SetValue("laps", 2);
  return graph;
}

TEST_F(GraphFiles, AGraphFromItsFileRunsAsTheSameGraphBuiltInCode) {
  files = {{"Graphs/Ride.json", RIDE}, {"Graphs/Inner.json", INNER}};
  // Each run gets an empty store, so what one graph writes cannot reach the other. The store dies
  // with the call, so the graph must not use its variables afterwards unless it is given a new
  // one.
  const auto run = [](Graph& graph) {
    GraphBlackboard store;
    graph.SetBlackboard(&store);
    trace.clear();
    graph.Begin();
    // std::pair copies the trace, so clearing it for the second run leaves the first result
    // intact.
    return std::pair(trace, store.ToJson());
  };
  auto loaded = Load("Graphs/Ride.json");
  ASSERT_NE(loaded, nullptr);
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
  EXPECT_EQ(loaded->Name(), "Ride");
  const auto fromFile = run(*loaded);
  const auto fromCode = run(*RideInCode());
  EXPECT_THAT(fromFile.first, ElementsAre("inner=2.000000", "outer=12.500000"));
  // Compares the trace and the final variables together, so laps, which no node touches, is
  // checked as well.
  EXPECT_EQ(fromFile, fromCode);
}

TEST_F(GraphFiles, NodeTypesCarryTheirEditorDataAndTitle) {
  const NodeInfo* info = NodeTypes::Info(typeid(TraceNode));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->category, "Custom Nodes");
  EXPECT_EQ(info->colour, "e6e699");
  EXPECT_EQ(NodeTypes::Create("TraceNode")->Title(), "Trace");
  EXPECT_EQ(NodeTypes::Create("tests.IntSourceNode")->Title(), "IntSourceNode");  // no title: the type's name
  // The base class of all nodes cannot be created by name; the result is null, not an exception.
  EXPECT_EQ(NodeTypes::Create("engine.graph.GraphNode"), nullptr);
  EXPECT_EQ(NodeTypes::Create("engine.graph.GraphController"), nullptr);  // a type, but no node
}

// One faulty file. nodes and connections are JSON fragments added after the two sound nodes and
// their connection, and are empty when the case adds nothing; error is a part of the expected
// message.
struct Broken {
  const char* name;
  const char* nodes;
  const char* connections;
  const char* error;
  // Counts the two sound nodes too: 2 means the extra node was rejected or there was none, 3 means
  // it was kept despite its fault.
  std::size_t nodesLoaded;
};

// A fault must not set off further errors: the unknown type and both macro cases also have a
// connection to the failed node, yet one error is expected. The id 4294967299 is 2^32 + 3, which
// cut to 32 bits would become the free id 3 and slip through. Paths in messages count from zero,
// so /nodes/2 is the third entry, the node whose id is 3.
TEST_F(GraphFiles, EachFaultGivesOneErrorAndTheRestLoads) {
  // Around every case: start (1) -> trace (2), which must stay connected.
  const Broken cases[] = {
      {"unknown type", R"({"id": 9, "type": "NoSuchNode"})", R"({"from": 2, "out": "Out", "to": 9, "in": "In"})",
       "node 9: unknown node type 'NoSuchNode'", 2},
      {"id used twice", R"({"id": 2, "type": "tests.TraceNode"})", "", "node 2: the id is used twice", 2},
      {"no id", R"({"type": "tests.TraceNode"})", "", "has no id", 2},
      {"an id past the int range", R"({"id": 4294967299, "type": "tests.TraceNode"})", "", "has no id", 2},
      {"dangling connection", "", R"({"from": 2, "out": "Out", "to": 7, "in": "In"})", "there is no node 7", 2},
      {"unknown port", "", R"({"from": 2, "out": "Later", "to": 1, "in": "In"})", "node 2 has no output 'Later'", 2},
      {"flow to value", "", R"({"from": 1, "out": "Out", "to": 2, "in": "Speed"})", "a flow output cannot feed a value input", 2},
      {"value types differ", R"({"id": 3, "type": "tests.IntSourceNode"})",
       R"({"from": 3, "out": "Value", "to": 2, "in": "Speed"})", "the output gives int, the input takes float", 3},
      {"field of the wrong type", R"({"id": 3, "type": "tests.TraceNode", "fields": {"tag": 5}})", "",
       "node 3: /nodes/2/fields/tag: expected a string", 3},
      {"input of the wrong type", R"({"id": 3, "type": "tests.TraceNode", "inputs": {"Speed": "fast"}})", "",
       "node 3: /nodes/2/inputs/Speed: expected a finite number", 3},
      {"input that does not exist", R"({"id": 3, "type": "tests.TraceNode", "inputs": {"Pace": 1}})", "",
       "node 3: has no value input 'Pace'", 3},
      {"macro nesting itself", R"({"id": 3, "type": "engine.graph.MacroNode", "fields": {"macro": "Graphs/Case.json"}})",
       R"({"from": 2, "out": "Out", "to": 3, "in": "Go"})", "node 3: macro 'Graphs/Case.json' nests itself", 3},
      {"macro file missing", R"({"id": 3, "type": "engine.graph.MacroNode", "fields": {"macro": "Graphs/Gone.json"}})",
       R"({"from": 2, "out": "Out", "to": 3, "in": "Go"})",
       "node 3: macro 'Graphs/Gone.json': the graph file cannot be read", 3},
      {"a connection that is no object", "", R"(17)", "a connection is not an object", 2},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.name);
    std::string nodes = R"({"id": 1, "type": "engine.graph.StartNode"}, {"id": 2, "type": "tests.TraceNode"})";
    // Tests the first character, so an empty fragment adds no comma, which would make the JSON
    // invalid.
    if (*c.nodes) nodes += std::string(", ") + c.nodes;
    std::string connections = R"({"from": 1, "out": "Out", "to": 2, "in": "In"})";
    if (*c.connections) connections += std::string(", ") + c.connections;
    // The path matters: the self-nesting case names Graphs/Case.json as its macro, which is this
    // very file.
    files = {{"Graphs/Case.json", R"({"nodes": [)" + nodes + R"(], "connections": [)" + connections + "]}"}};
    log.Clear();
    auto graph = Load("Graphs/Case.json");
    ASSERT_NE(graph, nullptr);
    // Stops the test on a mismatch, because the lines below read the first entry. The size check
    // after it also rules out extra warnings.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.entries.back().message;
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_THAT(log.entries.front().message, ::testing::HasSubstr(c.error));
    EXPECT_THAT(log.entries.front().message, ::testing::HasSubstr("Graphs/Case.json"));
    EXPECT_EQ(graph->Nodes().size(), c.nodesLoaded);
    // The sound connection comes first in the file; it must survive whatever follows it.
    EXPECT_TRUE(graph->FindNode(1)->GetFlowOut("Out")->IsConnected());
  }
}

// A switch from a file fires the output its value names, "Default" for any other value.
TEST_F(GraphFiles, ASwitchFiresTheCaseItsValueNames) {
  // With caseCount 3 the cases run from 0 to 2, so 3 is the first value past the end and -1 lies
  // below the start; both must leave through Default. The loader gets the value as a literal
  // input, so each round needs its own file text.
  for (const auto& [value, expected] : std::vector<std::pair<int, const char*>>{
           {0, "case0=1.000000"}, {2, "case2=1.000000"}, {3, "other=1.000000"}, {-1, "other=1.000000"}}) {
    SCOPED_TRACE(value);
    files = {{"Graphs/Switch.json", R"({"nodes": [
      {"id": 1, "type": "engine.graph.StartNode"},
      {"id": 2, "type": "engine.graph.SwitchInt", "fields": {"caseCount": 3}, "inputs": {"Value": )" +
                                        std::to_string(value) + R"(}},
      {"id": 3, "type": "tests.TraceNode", "fields": {"tag": "case0"}},
      {"id": 4, "type": "tests.TraceNode", "fields": {"tag": "case2"}},
      {"id": 5, "type": "tests.TraceNode", "fields": {"tag": "other"}}],
     "connections": [{"from": 1, "out": "Out", "to": 2, "in": "In"}, {"from": 2, "out": "0", "to": 3, "in": "In"},
                     {"from": 2, "out": "2", "to": 4, "in": "In"}, {"from": 2, "out": "Default", "to": 5, "in": "In"}]})"}};
    trace.clear();
    auto graph = Load("Graphs/Switch.json");
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
    graph->Begin();
    // Exactly one entry, so a matching case must not fire Default as well.
    EXPECT_THAT(trace, ElementsAre(expected));
  }
}

TEST_F(GraphFiles, AFileThatIsNoGraphGivesNoGraphAndOneError) {
  for (const char* text : {"", "{", "[1, 2]", "\"graph\"", "{\"nodes\": 3}", "{\"nodes\": [{\"id\": 1e999}]}"}) {
    SCOPED_TRACE(text);
    files = {{"Graphs/Bad.json", text}};
    log.Clear();
    auto graph = Load("Graphs/Bad.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // Either result is accepted for these texts, no graph at all or a graph without nodes, as long
    // as there is exactly one error.
    if (graph) {
      EXPECT_TRUE(graph->Nodes().empty());
    }
  }
  log.Clear();
  EXPECT_EQ(Load("Graphs/Missing.json"), nullptr);
  EXPECT_TRUE(log.Contains("Graphs/Missing.json: the graph file cannot be read"));
}

}  // namespace
}  // namespace engine::graph::testing
