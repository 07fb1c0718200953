/*
 * Checks the nodes that branch, delay, join or end a flow: first the ports and texts that the
 * registered types declare, then which outputs fire when an input is entered. The fixture
 * registers the types and supplies a ride with quarter-second frames, a graph and a trace, so
 * waiting times turn into frame counts. Entering an input can fire outputs at once, while timeouts
 * and waits advance only when the ride's world steps. The VR flag and the time scale are global
 * state, so the fixture or the test that changes them sets them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "NarrativeTestSupport.h"
#include "engine/core/Time.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/NodeTypes.h"
#include "narrative/NarrativeTypes.h"
#include "narrative/nodes/EndSubSequenceNarrativeNode.h"
#include "narrative/nodes/FlowSelectorNarrativeNode.h"
#include "narrative/nodes/PlatformNarrativeNode.h"
#include "narrative/nodes/StartSubSequenceNarrativeNode.h"
#include "narrative/nodes/WaitForFlowNarrativeNode.h"
#include "narrative/nodes/WaitForMarkerEventNode.h"
#include "narrative/nodes/WaitSpecificTimeNarrativeNode.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using engine::graph::NodeStatus;
using engine::graph::NodeTypes;
using Names = std::vector<std::string>;

// Keeps the order of the port list, so comparing the result checks the order of the ports as well
// as their names.
template <class Ports>
Names Ids(const Ports& ports) {
  Names ids;
  for (const auto& port : ports) ids.push_back(port->ID());
  return ids;
}

// Every flow output of the node leads to a probe named after it.
void ProbeAll(engine::graph::Graph& graph, engine::graph::GraphNode& node, Trace& trace) {
  // The names are copied out first, so the loop does not walk the node's own port list while
  // probes are being connected to it.
  Names outputs = Ids(node.FlowOutputs());
  for (const auto& id : outputs) ProbeOutput(graph, node, id, trace, id);
}

class FlowControlNodes : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so both registrations run many times in one process
  // and have to bear repetition.
  FlowControlNodes() {
    NodeTypes::RegisterGraphTypes();
    RegisterNarrativeTypes();
  }
  // Doing this in the destructor also covers a test that an ASSERT ends early; otherwise the flag
  // would leak into the next test.
  ~FlowControlNodes() override { VR::OXR::enabled = false; }

  engine::graph::GraphNode& Add(const std::string& type) { return graph.AddNode(NodeTypes::Create(type)); }
  template <class T>
  T& Add(const std::string& type) {
    return dynamic_cast<T&>(Add(type));
  }

  // Declared before the graph, so it is built first and destroyed last: the nodes are gone before
  // the ride is.
  TestRide ride{QUARTER_SECOND_FRAMES};
  engine::graph::Graph graph{"Ride1"};
  Trace trace;
};

// The graphs and the editor refer to these texts.
TEST_F(FlowControlNodes, TitlesPortsAndDescriptionsAreTheAuthorsTexts) {
  struct Case {
    std::string type, title;
    Names flowIns, flowOuts, valueIns, valueOuts;
    std::string description;
  };
  // The port lists are those of a node with default fields. The event waits show only "Timeout"
  // because their event lists are still empty, the selector has the single pair "0", and the join
  // has two inputs.
  const Case cases[] = {
      {"StartSubSequenceNarrativeNode", "Start SubSequence", {"In", "OnOpenMenu"}, {"Start", "Update", "Finish"},
       {"Critical", "Priority"}, {}, ""},
      {"EndSubSequenceNarrativeNode", "End SubSequence", {"In", "On Close Menu"}, {}, {}, {},
       "Use this to end a sub sequence and revert to the point where the subsequence started.\n"},
      {"FlowStartDummyNode", "Flow Start Dummy", {}, {"Out"}, {}, {}, ""},
      {"FlowStopNarrativeNode", "Flow Stop", {"In"}, {}, {}, {},
       "Use this node to terminate a parallel flow that is not a subsequence."},
      {"ToDoNarrativeNode", "TO DO", {" "}, {" "}, {}, {},
       "Use this node as a placeholder for not yet implemented features or passages."},
      {"NodeReference", "Node Reference", {"In"}, {"Out"}, {"Key"}, {"Result"},
       "This node shows the basic functions for custom nodes as reference."},
      {"NarrativeOverviewNarrativeNode", "Narrative Overview", {}, {}, {},
       {"Interrupted Wait Node", "Interrupted For Menu"}, "Used to check values regarding the whole Graph"},
      {"AllowIdleModeNarrativeNode", "Allow Idle Mode", {"In"}, {"Out"}, {"Allow idle mode"}, {},
       "Allow or forbid transition to idle mode"},
      {"IsVRNode", "<size=20>IsVR</size>", {}, {}, {}, {"Value"}, "Returns true if this is VR."},
      {"IsVRSwitchNode", "Switch IsVR", {"In"}, {"VR", "Not VR"}, {}, {},
       "Branch the Flow based on if the game us running in VR or not."},
      {"PlatformNarrativeNode", "Platform Node", {"In"}, {"is Platform", "NOT Platform"}, {}, {}, ""},
      {"SendEventNode", "Send Narrative Event", {"In"}, {"Out"}, {"Event"}, {}, "Sends a narrative event."},
      {"WaitForNarrativeEventNode", "Wait for Narrative Event", {"In"}, {"Timeout"}, {"Timeout"}, {},
       "Wait for a specific narrative event to happen."},
      {"WaitForMarkerEventNode", "Wait for Marker Event", {"In"}, {"Timeout"}, {"Timeout"}, {},
       "Wait for the car driving over a registered spline marker."},
      {"NarrativeEventListenerNode", "Narrative Event Listener", {"StartListen", "StopListen"},
       {"StartOut", "StopOut"}, {}, {}, "Listens to a specific event and calls respective output once"},
      {"FlowSelectorNarrativeNode", "Flow Selector", {"In", "0"}, {"Timeout", "0"}, {"Timeout"}, {},
       "Matches every FlowInput to a FlowOutput. Only the first called input goes through. Later inputs end in "
       "this node. Call 'In' in order to open the node again for one input. \nIf 'Timeout' is set the Flow will "
       "continue from Timeout-output after [Timeout] seconds if no other input is called in time."},
      {"WaitForFlowNarrativeNode", "Wait for Flow", {"0", "1"}, {"Out"}, {}, {},
       "Waits for all Input flows to arrive before calling output flow."},
      {"WaitSpecificTimeNarrativeNode", "Wait Time", {"In"}, {"Start", "Update", "Finish"}, {"Wait Time"}, {},
       "Wait a specific time before passing the flow. \n'Start' is called when the wait time starts. \n'Update' is "
       "called each Update while waiting. \n'Finish' is called when the wait time is finished."},
      {"PlayerChoiceNarrativeNode", "Player Choice", {"In"}, {"Out 0", "Timeout"},
       {"Key", "Timeout", "strikeOutAnswers"}, {}, ""},
      {"GlobalChoiceNarrativeNode", "Global Choice Control", {"In"}, {"Out"}, {"Key", "Choice Action", "Choice"},
       {"Choice GET"}, ""},
      {"HintTextNarrativeNode", "Hint Text", {"In"}, {"Out"},
       {"Key", "Secondary Key", " Text Action", "Animation", "Display time"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto& node = Add("Roadmoor." + c.type);
    EXPECT_EQ(node.Title(), c.title);
    EXPECT_EQ(Ids(node.FlowInputs()), c.flowIns);
    EXPECT_EQ(Ids(node.FlowOutputs()), c.flowOuts);
    EXPECT_EQ(Ids(node.ValueInputs()), c.valueIns);
    EXPECT_EQ(Ids(node.ValueOutputs()), c.valueOuts);
    // typeid on a reference to a polymorphic object gives the type of the object itself, so this
    // finds the entry of the concrete node and not of GraphNode.
    const auto* info = NodeTypes::Info(typeid(node));
    ASSERT_NE(info, nullptr);
    // Only the beginning is compared. A registered text may go on after the expected one, and an
    // empty expected text matches any description, so those rows check nothing here.
    EXPECT_EQ(info->description.substr(0, c.description.size()), c.description);
  }
  // The operand of typeid is evaluated for a polymorphic reference, so this really adds another
  // node to the graph.
  EXPECT_EQ(NodeTypes::Info(typeid(Add("Roadmoor.PlatformNarrativeNode")))->category, "Custom Nodes");
}

TEST_F(FlowControlNodes, SimpleNodesPassTheFlowWhereTheyShould) {
  struct Case {
    std::string type, input;
    bool vr;
    Platform platform;
    Names fired;
  };
  // Platforms combine as flags: the mask Android | iOS leads to "is Platform", while Desktop alone
  // and the empty None lead to "NOT Platform". In rows of other types the platform column is not
  // read.
  const Case cases[] = {
      {"ToDoNarrativeNode", " ", false, {}, {" "}},
      {"NodeReference", "In", false, {}, {"Out"}},
      {"AllowIdleModeNarrativeNode", "In", false, {}, {"Out"}},
      {"FlowStopNarrativeNode", "In", false, {}, {}},
      {"IsVRSwitchNode", "In", false, {}, {"Not VR"}},
      {"IsVRSwitchNode", "In", true, {}, {"VR"}},
      {"PlatformNarrativeNode", "In", false, Platform::Android | Platform::iOS, {"is Platform"}},
      {"PlatformNarrativeNode", "In", false, Platform::Desktop, {"NOT Platform"}},
      {"PlatformNarrativeNode", "In", false, Platform::None, {"NOT Platform"}},
      {"SendEventNode", "In", false, {}, {"Out"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + (c.vr ? " VR" : ""));
    // Set in each row, so a row without VR also undoes the true left by the row before it.
    VR::OXR::enabled = c.vr;
    auto& node = Add("Roadmoor." + c.type);
    if (auto* platform = dynamic_cast<PlatformNarrativeNode*>(&node)) platform->platformSerialized = c.platform;
    // The probes of all rows write into the fixture's one trace, so it has to be emptied before
    // the next node is entered.
    trace.clear();
    ProbeAll(graph, node, trace);
    Enter(node, c.input);
    EXPECT_EQ(trace, c.fired);
  }
}

TEST_F(FlowControlNodes, ValueNodesGiveTheirFixedAnswers) {
  auto& isVR = Add("Roadmoor.IsVRNode");
  // static_cast does not check the port's type, so the template argument must be the value type
  // the node declares. The reference is read twice, before and after the flag changes, which shows
  // that the port works out its value on each read and keeps no copy.
  const auto& value = static_cast<const engine::graph::ValueOutPort<bool>&>(*isVR.GetValueOut("Value"));
  EXPECT_FALSE(value.Value());
  VR::OXR::enabled = true;
  EXPECT_TRUE(value.Value());

  auto& reference = Add("Roadmoor.NodeReference");
  EXPECT_EQ(static_cast<const engine::graph::ValueOutPort<int>&>(*reference.GetValueOut("Result")).Value(), 0);
  auto& overview = Add("Roadmoor.NarrativeOverviewNarrativeNode");
  for (const char* id : {"Interrupted Wait Node", "Interrupted For Menu"})
    EXPECT_FALSE(static_cast<const engine::graph::ValueOutPort<bool>&>(*overview.GetValueOut(id)).Value());
}

TEST_F(FlowControlNodes, SendNarrativeEventQueuesItsEventOnlyWithARide) {
  Trace heard;
  // Registered directly with the event system, so what is heard is the event itself, apart from
  // the node's "Out".
  ride.hub.eventSystem.RegisterAction("Radio.On", EventCallback([&](const std::string& e) { heard.push_back(e); }));
  auto& send = Add("Roadmoor.SendEventNode");
  send.GetValueIn<std::string>("Event")->SetValue("Radio.On");
  ProbeAll(graph, send, trace);
  Enter(send);
  ride.world.Step();
  EXPECT_THAT(heard, ElementsAre("Radio.On"));

  // From here on there is no ride to send to. The event is dropped, so heard keeps its single
  // entry, but the flow must still go on through "Out" and not get stuck.
  RideRoot::Uninstall();
  Enter(send);
  ride.world.Step();
  EXPECT_THAT(heard, ElementsAre("Radio.On"));
  EXPECT_THAT(trace, ElementsAre("Out", "Out"));
}

TEST_F(FlowControlNodes, MarkerWaitListensForTheSplineMarkerEventOfItsName) {
  auto& wait = AddConfigured<WaitForMarkerEventNode>(graph, [](auto& node) { node._events = {"Bridge"}; });
  ProbeAll(graph, wait, trace);
  graph.Begin();
  Enter(wait);
  // The bare name is not what the node listens for; only the prefixed one below fires the output,
  // which is still called "Bridge".
  ride.Send("Bridge");
  ride.world.Step();
  EXPECT_THAT(trace, IsEmpty());
  ride.Send("SplineMarker.Bridge");
  ride.world.Step();
  EXPECT_THAT(trace, ElementsAre("Bridge"));
}

TEST_F(FlowControlNodes, FlowSelectorLetsTheFirstNumberedInputThroughOncePerOpening) {
  // A count of 3 declares the pairs "0", "1" and "2". "In" opens the node, the first numbered
  // input passes to its partner and closes it, and later ones end there until "In" is entered
  // again.
  auto& selector = AddConfigured<FlowSelectorNarrativeNode>(graph, [](auto& node) { node.inFlowCount = 3; });
  ProbeAll(graph, selector, trace);
  Enter(selector, "1");  // not opened yet
  Enter(selector);
  Enter(selector, "2");
  Enter(selector, "0");
  EXPECT_THAT(trace, ElementsAre("2"));
  EXPECT_EQ(selector.Status(), NodeStatus::Resting);
  // The node is closed by the passing input itself, with no frame stepped in between.
  EXPECT_FALSE(selector.IsUpdating());
  Enter(selector);
  Enter(selector, "0");
  EXPECT_THAT(trace, ElementsAre("2", "0"));
}

TEST_F(FlowControlNodes, FlowSelectorTimesOutAfterItsScaledSecondsOfUnpausedPlay) {
  struct Case {
    float timeScale;
    int ticks;  // quarter-second frames until "Timeout" fires
  };
  // The timeout runs in scaled time. 3 s at 0.25 s a frame take 12 frames; at half speed a frame
  // counts for 0.125 s, so it takes 24.
  for (const Case c : {Case{1.0f, 12}, Case{0.5f, 24}}) {
    SCOPED_TRACE(c.timeScale);
    engine::graph::Graph g;
    Trace fired;
    engine::Time::SetTimeScale(c.timeScale);
    auto& selector = g.AddNode<FlowSelectorNarrativeNode>();
    selector.GetValueIn<float>("Timeout")->SetValue(3.0f);
    ProbeAll(g, selector, fired);
    Enter(selector);
    ride.updater.OnPause();
    // These ten frames must count for nothing. Were they counted, the output would fire before the
    // last step below.
    ride.world.Step(10);
    ride.updater.OnResume();
    // Stops one frame short, so the checks pin the timeout to an exact frame and not merely to
    // some time before the end.
    ride.world.Step(c.ticks - 1);
    EXPECT_THAT(fired, IsEmpty());
    ride.world.Step();
    EXPECT_THAT(fired, ElementsAre("Timeout"));
    EXPECT_FALSE(selector.IsUpdating());
    // The checks in this loop are EXPECTs, which go on after a failure, so this line is reached in
    // either case. An ASSERT here could leave the changed scale to later tests.
    engine::Time::SetTimeScale(1.0f);
  }
}

TEST_F(FlowControlNodes, FlowSelectorHeldByASubSequenceStaysOpen) {
  auto& selector = graph.AddNode<FlowSelectorNarrativeNode>();
  selector.GetValueIn<float>("Timeout")->SetValue(1.0f);
  ProbeAll(graph, selector, trace);
  Enter(selector);
  ride.hub.RequestInterruption(1, {});
  // 8 frames are 2 s, twice the timeout. Nothing fires because the request takes the node's point
  // before the countdown ends, and from then on the node does not tick.
  ride.world.Step(8);
  EXPECT_FALSE(selector.IsUpdating());
  Enter(selector, "0");  // still open while held
  EXPECT_THAT(trace, ElementsAre("0"));
  ride.hub.SignalSequenceFinished();  // the resume finds it closed and leaves it so
  // Another 2 s would be enough for a restarted countdown to fire "Timeout", so the unchanged
  // trace shows that none was started.
  ride.world.Step(8);
  EXPECT_FALSE(selector.IsUpdating());
  EXPECT_THAT(trace, ElementsAre("0"));
}

TEST_F(FlowControlNodes, WaitForFlowFiresOnceEveryInputHasArrivedAndOnEachArrivalAfter) {
  auto& join = graph.AddNode<WaitForFlowNarrativeNode>();
  ProbeAll(graph, join, trace);
  Enter(join, "0");
  // The same input twice counts as one arrival; the join tracks which inputs have come, not how
  // many signals.
  Enter(join, "0");
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_EQ(join.Status(), NodeStatus::Running);
  Enter(join, "1");
  EXPECT_THAT(trace, ElementsAre("Out"));
  EXPECT_EQ(join.Status(), NodeStatus::Success);
  // The join does not start over after it has fired. All inputs still count as arrived, so a
  // single further signal passes straight through.
  Enter(join, "0");
  EXPECT_THAT(trace, ElementsAre("Out", "Out"));
}

TEST_F(FlowControlNodes, NegativePortCountsDeclareNoNumberedPorts) {
  // A negative count acts like 0. "In" does not depend on the count and stays, while the join,
  // whose inputs are all numbered, is left with none.
  auto& selector = AddConfigured<FlowSelectorNarrativeNode>(graph, [](auto& node) { node.inFlowCount = -2; });
  EXPECT_EQ(Ids(selector.FlowInputs()), Names{"In"});
  auto& join = AddConfigured<WaitForFlowNarrativeNode>(graph, [](auto& node) { node._portCount = -1; });
  EXPECT_THAT(Ids(join.FlowInputs()), IsEmpty());
}

struct WaitTimeGraph {
  // nonInterruptible is a field and is set while the node is being configured; the seconds go
  // through a value input, which can only be looked up once the ports exist.
  explicit WaitTimeGraph(float seconds, bool nonInterruptible = false)
      : wait(AddConfigured<WaitSpecificTimeNarrativeNode>(
            graph, [&](auto& node) { node.nonInterruptible = nonInterruptible; })) {
    wait.GetValueIn<float>("Wait Time")->SetValue(seconds);
    ProbeAll(graph, wait, trace);
  }
  engine::graph::Graph graph;
  Trace trace;
  WaitSpecificTimeNarrativeNode& wait;
};

TEST_F(FlowControlNodes, WaitTimeOfZeroStartsDuringInAndFinishesAtTheFirstTick) {
  WaitTimeGraph g(0);
  Enter(g.wait);
  EXPECT_THAT(g.trace, ElementsAre("Start"));
  // With nothing left to wait for, the first tick goes straight to "Finish" without an "Update"
  // before it.
  ride.world.Step();
  EXPECT_THAT(g.trace, ElementsAre("Start", "Finish"));
  EXPECT_EQ(g.wait.Status(), NodeStatus::Resting);
}

TEST_F(FlowControlNodes, WaitTimeCountsRealSecondsAndFinishesInTheTickAfter) {
  // The same frame count is expected at each scale, because this wait ignores the time scale,
  // unlike the selector's timeout.
  for (const float scale : {1.0f, 0.5f, 3.0f}) {
    SCOPED_TRACE(scale);
    engine::Time::SetTimeScale(scale);
    WaitTimeGraph g(1.0f);
    Enter(g.wait);
    ride.world.Step(4);
    // Four frames of 0.25 s reach the full second, yet the fourth still reports "Update"; "Finish"
    // comes in the fifth. The size of 6 below is one "Start", four "Update" and one "Finish", so
    // later frames add nothing.
    EXPECT_THAT(g.trace, ElementsAre("Start", "Update", "Update", "Update", "Update"));
    ride.world.Step();
    EXPECT_EQ(g.trace.back(), "Finish");
    ride.world.Step(3);
    EXPECT_EQ(g.trace.size(), 6u);
  }
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(FlowControlNodes, WaitTimeStandsStillInAPauseWhileHeldAndWhilePaused) {
  WaitTimeGraph g(1.0f);
  Enter(g.wait);
  // The sum so far is 0.5 s. The ride's pause and the node's own pause add nothing over their five
  // frames each. The tick that gives up its point brings it to 0.75 s, the first one after the
  // resume to 1 s, and the next one finishes.
  ride.world.Step(2);
  ride.updater.OnPause();
  ride.world.Step(5);
  ride.updater.OnResume();
  g.wait.Pause(true);
  ride.world.Step(5);
  g.wait.Pause(false);
  int answered = 0;
  ride.hub.RequestInterruption(1, NarrativeInterruptionHandler::AnswerCallback([&](bool) { ++answered; }));
  ride.world.Step(5);  // the first tick counts, then gives its point up
  EXPECT_EQ(answered, 1);
  EXPECT_THAT(g.trace, ElementsAre("Start", "Update", "Update", "Update"));
  ride.hub.SignalSequenceFinished();
  ride.world.Step();
  EXPECT_EQ(g.trace.back(), "Update");
  ride.world.Step();
  EXPECT_EQ(g.trace.back(), "Finish");
}

TEST_F(FlowControlNodes, NonInterruptibleWaitTimeOffersNoPoint) {
  WaitTimeGraph g(1.0f, true);
  Enter(g.wait);
  ride.hub.RequestInterruption(1, {});
  ride.world.Step(5);
  EXPECT_EQ(g.trace.back(), "Finish");
  // The request is still queued after the whole wait: no point was offered, so nothing took it.
  EXPECT_EQ(ride.hub.interruptionHandler.interruptionRequests.size(), 1u);
}

TEST_F(FlowControlNodes, WaitTimeFinishLedBackIntoItsInWaitsAgain) {
  WaitTimeGraph g(0.25f);
  // "Finish" now enters "In" within the same tick. The node must have closed its old run before it
  // fires "Finish"; clearing its state afterwards would wipe out the new one, and the two checks
  // at the end would see a resting node.
  engine::graph::Graph::Connect(*g.wait.GetFlowOut("Finish"), *g.wait.GetFlowIn("In"));
  Enter(g.wait);
  ride.world.Step(2);
  // 0.25 s take one "Update" tick and one "Finish" tick. The new "Start" belongs to that second
  // tick, since only two frames are stepped.
  EXPECT_THAT(g.trace, ElementsAre("Start", "Update", "Finish", "Start"));
  EXPECT_EQ(g.wait.Status(), NodeStatus::Running);
  EXPECT_TRUE(g.wait.IsUpdating());
}

TEST_F(FlowControlNodes, StoppedWaitTimeLeavesWithoutFinishAndAResumeDoesNotRestartIt) {
  WaitTimeGraph g(1.0f);
  Enter(g.wait);
  ride.hub.RequestInterruption(1, {});
  ride.world.Step();
  // Stops the node while the sub-sequence holds it, so the resume that follows meets a node that
  // has already left.
  g.wait.Stop();
  ride.hub.SignalSequenceFinished();
  // 2 s are more than the whole wait, so a wait that had been restarted would show up here with
  // "Finish".
  ride.world.Step(8);
  EXPECT_THAT(g.trace, ElementsAre("Start", "Update"));
  EXPECT_EQ(g.wait.Status(), NodeStatus::Resting);
  EXPECT_FALSE(g.wait.IsUpdating());
}

// A connection to a numbered port the node does not declare is left out with one error.
TEST_F(FlowControlNodes, ConnectionsPastTheDeclaredPortsAreLeftOutWithOneError) {
  struct Case {
    std::string node, port;
  };
  // A count of 20 still declares no "Out 16", so the choice node caps its numbered outputs. The
  // selector with a count of 2 has "0" and "1", which makes "2" the first name past its end.
  const Case cases[] = {
      {R"({"id": 1, "type": "Roadmoor.PlayerChoiceNarrativeNode", "fields": {"answerCount": 20}})", "Out 16"},
      {R"({"id": 1, "type": "Roadmoor.FlowSelectorNarrativeNode", "fields": {"inFlowCount": 2}})", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    // The log lasts across both cases, so the errors of the first would otherwise be counted in
    // the second.
    ride.world.log().Clear();
    // Doubled braces stand for single ones in the result. The braces inside c.node need no
    // doubling, since an inserted argument is not read as a format. Both cases get the same three
    // links, so a text also names ports that its node does not have.
    const std::string text = fmt::format(
        R"({{"name": "Bad", "nodes": [{}, {{"id": 2, "type": "Roadmoor.FlowStopNarrativeNode"}}],
            "connections": [{{"from": 1, "out": "{}", "to": 2, "in": "In"}}, {{"from": 1, "out": "Out 15", "to": 2, "in": "In"}},
                            {{"from": 1, "out": "1", "to": 2, "in": "In"}}]}})",
        c.node, c.port);
    engine::graph::GraphLoader loader([](const std::string&) { return std::optional<std::string>(); });
    auto loaded = loader.LoadText(text, "Graphs/Bad.json");
    // A bad link must not cost the whole graph: loading still succeeds, and only that connection
    // is missing.
    ASSERT_NE(loaded, nullptr);
    // The quotes are part of the search, so "2" matches only as a port name and not as a digit
    // elsewhere in a message, such as a node's number.
    const auto errors = ride.world.log().Matching(fmt::format("'{}'", c.port));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].message, ::testing::HasSubstr("Graphs/Bad.json"));
    EXPECT_THAT(errors[0].message, ::testing::HasSubstr("node 1"));
    EXPECT_FALSE(loaded->FindNode(1)->GetFlowOut(c.port));
  }
}

}  // namespace
}  // namespace Roadmoor::testing
