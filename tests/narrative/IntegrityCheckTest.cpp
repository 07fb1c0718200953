/*
 * Checks how nodes report faulty wiring and how a walk over a graph reaches nested ones. A node's
 * check compares its connected inputs and outputs and turns what it finds into lines that carry
 * the graph path and node number; these are returned to the caller and logged as warnings. The
 * walk started on ControlNarrativeGraph checks the nodes of its graph, then enters macro nodes and
 * extends the path as it goes down. The tests create a headless world first and read the reports
 * from its log or from the returned messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NarrativeTestSupport.h"
#include "engine/graph/MacroNode.h"
#include "engine/graph/NodeTypes.h"
#include "narrative/ControlNarrativeGraph.h"
#include "narrative/nodes/IntegrityCheckedNodeBase.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two flow inputs and two outputs, and the check operations open to the test.
class Checked : public IntegrityCheckedNodeBase {
 public:
  using IntegrityCheckedNodeBase::CheckAllOutConnected;
  using IntegrityCheckedNodeBase::CheckAllOutConnectedIfInConnected;
  using IntegrityCheckedNodeBase::CheckSelectorInOutputs;
  using IntegrityCheckedNodeBase::CheckTimeOut;
  // DeclarePorts fills both lists in order: ins[0] is "In" and ins[1] is "0"; outs[0] is "Timeout"
  // and outs[1] is "0". The tests pick ports by these positions.
  std::vector<engine::graph::FlowInPort*> ins;
  std::vector<engine::graph::FlowOutPort*> outs;
  [[nodiscard]] const std::vector<std::string>& Errors() const { return _errorMessages; }

 protected:
  void DeclarePorts() override {
    // The handlers do nothing, because the checks look only at connections and no flow is ever
    // sent.
    for (const char* name : {"In", "0"}) ins.push_back(&AddFlowIn(name, [](engine::graph::FlowSignal) {}));
    for (const char* name : {"Timeout", "0"}) outs.push_back(&AddFlowOut(name));
  }
};

// Builds the full expected line, markup included, so it has to change together with the reporting
// format. The path and number appear as in "Ride1.ID(1): " before the message.
std::string Line(const std::string& path, int id, const std::string& message) {
  return "<b><color=red>[IntegrityCheck]</color></b> " + path + ".ID(" + std::to_string(id) + "): " + message;
}

struct CheckedGraph {
  // node is added before other and so gets number 1, which the expected lines rely on.
  CheckedGraph() : node(graph.AddNode<Checked>()), other(graph.AddNode<Checked>()) {}
  engine::graph::Graph graph{"Ride1"};
  Checked& node;
  Checked& other;
};

TEST(IntegrityHook, DefaultCheckReportsAOneSidedNode) {
  struct Case {
    bool inConnected, outConnected;
    std::vector<std::string> messages;
  };
  const int id = 1;
  // Only a one-sided node is reported. One connected on both sides passes, and so does one with no
  // connections at all.
  for (const Case& c : {Case{false, true, {Line("Ride1", id, "No inputs connected!")}},
                        Case{true, false, {Line("Ride1", id, "No outputs connected!")}},
                        Case{true, true, {}}, Case{false, false, {}}}) {
    SCOPED_TRACE(c.messages.size());
    engine::testing::HeadlessWorld world;
    CheckedGraph g;
    // Uses the second input and leaves "In" open: one connected input of any name is enough for
    // the default check.
    if (c.inConnected) engine::graph::Graph::Connect(*g.other.outs[0], *g.node.ins[1]);
    if (c.outConnected) engine::graph::Graph::Connect(*g.node.outs[1], *g.other.ins[0]);
    std::vector<std::string> messages;
    EXPECT_EQ(g.node.CheckIntegrity("Ride1", messages), c.messages.empty());
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), static_cast<int>(c.messages.size()));
  }
}

TEST(IntegrityHook, EachCheckStartsFromAConfirmedState) {
  engine::testing::HeadlessWorld world;
  CheckedGraph g;
  std::vector<std::string> messages;
  g.node.CheckIntegrity("Ride1", messages);
  // Leaves a failure on the node between two checks. The next CheckIntegrity has to drop it, or
  // the well-connected node would still be reported.
  g.node.ReportIntegrityCheckError("stale");
  engine::graph::Graph::Connect(*g.node.outs[0], *g.other.ins[0]);
  engine::graph::Graph::Connect(*g.other.outs[0], *g.node.ins[0]);
  EXPECT_TRUE(g.node.CheckIntegrity("Ride1", messages));
  EXPECT_THAT(messages, IsEmpty());
}

TEST(CheckOperations, ReportTheirExactTexts) {
  using Op = std::function<void(Checked&)>;
  struct Case {
    const char* what;
    Op op;
    std::vector<std::string> messages;
  };
  // A timeout of 2 counts as very short and 3 does not, while 0 means none is set and skips both
  // timeout messages. The conditional check stays silent because ins[0] has no connection. For the
  // selector, input "0" is connected but output "0" is not, which breaks the pair, and the open
  // "In" is reported separately.
  const std::vector<Case> cases = {
      {"no timeout", [](Checked& n) { n.CheckTimeOut(0, n.outs[0]); }, {}},
      {"short, unconnected", [](Checked& n) { n.CheckTimeOut(2, n.outs[0]); },
       {"Very short timeout value!", "Timeout is set but not connected!"}},
      {"long, unconnected", [](Checked& n) { n.CheckTimeOut(3, n.outs[0]); }, {"Timeout is set but not connected!"}},
      {"all outputs", [](Checked& n) { n.CheckAllOutConnected(n.outs, "Choice"); },
       {"Choice-Output 'Timeout' not connected! All Choice outputs need to be connected!",
        "Choice-Output '0' not connected! All Choice outputs need to be connected!"}},
      {"outputs of an unconnected input", [](Checked& n) { n.CheckAllOutConnectedIfInConnected(n.ins[0], n.outs, "X"); },
       {}},
      {"selector pair mismatch without In",
       [](Checked& n) { n.CheckSelectorInOutputs(1, n.ins[0], {n.ins[1]}, {n.outs[1]}); },
       {"Not every input matches an output.", "Input \"In\" is not connected."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::HeadlessWorld world;
    CheckedGraph g;
    engine::graph::Graph::Connect(*g.other.outs[0], *g.node.ins[1]);  // pair 0 has its input only
    std::vector<std::string> messages;
    g.node.CheckIntegrity("Ride1", messages);
    // The check just made adds a finding of its own, since the node has an input but no output
    // connected. Only lines past this count come from the operation under test.
    const auto before = g.node.Errors().size();
    c.op(g.node);
    std::vector<std::string> expected;
    for (const auto& m : c.messages) expected.push_back(Line("Ride1", 1, m));
    EXPECT_EQ(std::vector<std::string>(g.node.Errors().begin() + static_cast<std::ptrdiff_t>(before), g.node.Errors().end()),
              expected);
  }
}

// Reports its graph's path, so the walk shows which graphs it visited.
class PathReporter : public GameGraphNode {
 public:
  void IntegrityCheck() override { ReportIntegrityCheckError("visited"); }

 protected:
  void DeclarePorts() override {}
};

// G0 holds a macro with G1, which holds one with G2, ... down to G(last).
std::unique_ptr<engine::graph::Graph> Chain(int depth, int last) {
  // The reporter is added first and is therefore number 1 in each graph. The nested graph is
  // finished before the macro node takes ownership of it, and the recursion ends at last, whose
  // graph holds no macro.
  auto graph = std::make_unique<engine::graph::Graph>("G" + std::to_string(depth));
  graph->AddNode<PathReporter>();
  if (depth < last) graph->AddNode<engine::graph::MacroNode>(Chain(depth + 1, last));
  return graph;
}

TEST(GraphIntegrityWalk, DescendsToDepthEightAndNotNine) {
  engine::graph::NodeTypes::RegisterGraphTypes();
  engine::testing::HeadlessWorld world;
  auto& node = world.CreateNode("graph");
  // Builds ten graphs, G0 to G9, so exactly one lies below the deepest level the walk may enter.
  node.AddComponent<engine::graph::GraphController>().SetGraph(Chain(0, 9));
  auto& control = node.AddComponent<ControlNarrativeGraph>();
  control.IntegrityCheck();
  std::vector<std::string> visited;
  for (const auto& e : world.log().entries) visited.push_back(engine::StripRichText(e.message));
  std::vector<std::string> expected = {"[IntegrityCheck] G0.ID(1): visited"};
  // The path shows a graph with its direct parent only: at depth 3 it is "G2.G3", not the chain
  // from G0. The macro nodes have no connections, so they add no lines, and a visit to G9 would
  // show as an extra entry.
  for (int d = 1; d <= 8; ++d)
    expected.push_back("[IntegrityCheck] G" + std::to_string(d - 1) + ".G" + std::to_string(d) + ".ID(1): visited");
  EXPECT_EQ(visited, expected);
}

TEST(GraphIntegrityWalk, NamesAMacroNodeByGraphTitleAndType) {
  engine::graph::NodeTypes::RegisterGraphTypes();
  engine::testing::HeadlessWorld world;
  auto nested = std::make_unique<engine::graph::Graph>("Inner");
  // The named input and output nodes give the macro its outer ports, so they have to be in place
  // before the macro node is made from this graph.
  nested->AddNode<engine::graph::MacroInputNode>().portName = "In";
  nested->AddNode<engine::graph::MacroOutputNode>().portName = "Out";
  auto graph = std::make_unique<engine::graph::Graph>("Ride1");
  auto& macro = graph->AddNode<engine::graph::MacroNode>(std::move(nested));
  Trace trace;
  ProbeOutput(*graph, macro, "Out", trace, "after");  // its output is connected, its input not
  // The reported path holds the graph, the macro's title in brackets and its type, with the number
  // added by Line.
  const std::string path = "Ride1[" + macro.Title() + "] (<b>MacroNode</b>)";
  auto& node = world.CreateNode("graph");
  // Moving the pointer hands over ownership but leaves the graph where it is, so the reference
  // macro can still be used below.
  node.AddComponent<engine::graph::GraphController>().SetGraph(std::move(graph));
  node.AddComponent<ControlNarrativeGraph>().IntegrityCheck();
  // One entry in total: the probe behind "Out" draws no report of its own. The ASSERT also guards
  // the access to the first entry.
  ASSERT_EQ(world.log().entries.size(), 1u);
  EXPECT_EQ(world.log().entries[0].message, Line(path, macro.ID(), "No inputs connected!"));
}

}  // namespace
}  // namespace Roadmoor::testing
