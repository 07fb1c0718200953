/*
 * Sends narrative events into a test ride, steps its world frame by frame and checks which outputs
 * of the waiting or listening node fire. A sent event takes effect when the world next steps, so
 * the tests send, step and then look at the trace. The probes behind the outputs append their
 * labels to that trace, so it shows both what fired and in which order. The ride must exist before
 * a node is entered, and the graphs here are begun before the first entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NarrativeTestSupport.h"
#include "narrative/nodes/NarrativeEventListenerNode.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One wait for "Radio.On" and "Door.Open", each output and "Timeout" leading to a probe.
struct WaitGraph {
  // The ride is not used in the body, but asking for it means a ride already exists when the graph
  // is built, and one declared earlier in the test also outlives the graph.
  explicit WaitGraph(TestRide& ride, float timeout = 0, bool rememberEvent = true)
      : wait(AddWait(graph, {"Radio.On", "Door.Open"}, timeout, rememberEvent)) {
    ProbeOutput(graph, wait, "Radio.On", trace, "radio");
    ProbeOutput(graph, wait, "Door.Open", trace, "door");
    ProbeOutput(graph, wait, "Timeout", trace, "timeout");
    (void)ride;
    graph.Begin();
  }
  // Members are built in declaration order, so graph must stay above wait, whose initializer adds
  // the node to it.
  engine::graph::Graph graph{"Ride1"};
  Trace trace;
  WaitForNarrativeEventNode& wait;
};

TEST(EventWait, LeavesThroughTheEventThatArrivesAndStopsListening) {
  TestRide ride;
  WaitGraph g(ride);
  ride.Send("Door.Open");  // before the first entry: not seen
  ride.world.Step();
  Enter(g.wait);
  EXPECT_EQ(g.wait.Status(), engine::graph::NodeStatus::Running);
  ride.world.Step(3);
  EXPECT_THAT(g.trace, IsEmpty());

  ride.Send("Radio.On");
  // Both events are pending for the same step. The first makes the node leave and unregister, so
  // the second finds nobody listening and "door" stays out of the trace.
  ride.Send("Door.Open");
  ride.world.Step();
  EXPECT_THAT(g.trace, ElementsAre("radio"));
  EXPECT_EQ(g.wait.Status(), engine::graph::NodeStatus::Resting);
  EXPECT_FALSE(g.wait.IsRegistered());
  EXPECT_FALSE(g.wait.IsUpdating());

  ride.Send("Radio.On");  // after leaving and before the next entry: not seen
  ride.world.Step();
  Enter(g.wait);
  // A remembered event would fire during this entry. The unchanged trace shows that the one sent
  // at rest was dropped although remembering is on.
  EXPECT_THAT(g.trace, ElementsAre("radio"));
}

TEST(EventWait, TimeoutLandingOnZeroFiresAfterTwoQuarterSecondTicks) {
  TestRide ride(QUARTER_SECOND_FRAMES);
  // 0.5 s minus two frames of 0.25 s is exactly 0, which must already count as expired; waiting
  // for a negative rest would cost a third frame.
  WaitGraph g(ride, 0.5f);
  Enter(g.wait);
  ride.world.Step();
  EXPECT_THAT(g.trace, IsEmpty());
  ride.world.Step();
  EXPECT_THAT(g.trace, ElementsAre("timeout"));
  EXPECT_FALSE(g.wait.IsUpdating());
}

TEST(EventWait, ZeroTimeoutNeverExpires) {
  TestRide ride(QUARTER_SECOND_FRAMES);
  WaitGraph g(ride, 0.0f);
  Enter(g.wait);
  // 100 quarter-second frames are 25 s, and the node still ticks, because 0 means no limit and not
  // an immediate timeout.
  ride.world.Step(100);
  EXPECT_THAT(g.trace, IsEmpty());
  EXPECT_TRUE(g.wait.IsUpdating());
}

TEST(EventWait, EventAfterATimeoutIsTakenAtTheNextEntryOnlyWhenRemembered) {
  for (const bool remember : {true, false}) {
    SCOPED_TRACE(remember);
    TestRide ride(QUARTER_SECOND_FRAMES);
    WaitGraph g(ride, 0.25f, remember);
    Enter(g.wait);
    ride.world.Step();
    ASSERT_THAT(g.trace, ElementsAre("timeout"));
    // With remembering on, the node stays registered after its timeout although it no longer
    // ticks. That is how the event below can be stored for the next entry.
    EXPECT_EQ(g.wait.IsRegistered(), remember);

    ride.Send("Door.Open");
    ride.world.Step();
    EXPECT_THAT(g.trace, ElementsAre("timeout"));  // not ticking: only remembered
    Enter(g.wait);                                // at once, without a frame
    if (remember) {
      EXPECT_THAT(g.trace, ElementsAre("timeout", "door"));
      EXPECT_FALSE(g.wait.HasRememberedEvent());
      EXPECT_EQ(g.wait.Status(), engine::graph::NodeStatus::Resting);
    } else {
      EXPECT_THAT(g.trace, ElementsAre("timeout"));
      EXPECT_TRUE(g.wait.IsUpdating());
    }
  }
}

TEST(EventWait, PrefixedNamesMapToTheirOutputs) {
  class MarkerWait : public WaitForNarrativeEventNode {
   protected:
    [[nodiscard]] std::string GetEventPrefix() const override { return "SplineMarker"; }
  };
  TestRide ride;
  engine::graph::Graph graph;
  Trace trace;
  // The empty name is passed over: GetFirstEvent below returns "Bridge". The prefix applies to the
  // event listened for, while the output keeps the bare name.
  auto& wait = AddConfigured<MarkerWait>(graph, [](auto& node) { node._events = {"", "Bridge"}; });
  ProbeOutput(graph, wait, "Bridge", trace, "bridge");
  graph.Begin();
  Enter(wait);
  ride.Send("Bridge");
  ride.world.Step();
  EXPECT_THAT(trace, IsEmpty());
  ride.Send("SplineMarker.Bridge");
  ride.world.Step();
  EXPECT_THAT(trace, ElementsAre("bridge"));
  ASSERT_NE(wait.GetFirstEvent(), nullptr);
  EXPECT_EQ(*wait.GetFirstEvent(), "Bridge");
}

TEST(EventWait, EventDuringASubSequenceLeavesWhenTheSubSequenceResumesIt) {
  TestRide ride;
  WaitGraph g(ride);
  Enter(g.wait);
  int answered = 0;
  ride.hub.RequestInterruption(1, NarrativeInterruptionHandler::AnswerCallback([&](bool ok) { answered += ok; }));
  ride.world.Step();  // the tick offers the point; the request takes it
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(g.wait.IsUpdating());
  EXPECT_EQ(g.wait.Status(), engine::graph::NodeStatus::Running);

  ride.Send("Radio.On");
  ride.world.Step();
  EXPECT_THAT(g.trace, IsEmpty());
  // No step follows: the event that arrived while the node was held fires its output inside this
  // call.
  ride.hub.SignalSequenceFinished();
  EXPECT_THAT(g.trace, ElementsAre("radio"));
}

TEST(EventWait, SubSequenceThatEndsInsideTheOfferLeavesTheWaitTicking) {
  TestRide ride(QUARTER_SECOND_FRAMES);
  WaitGraph g(ride, 1.0f);
  Enter(g.wait);
  // The answer ends the sub-sequence while the wait is still inside its own offer, so the resume
  // comes before the offer returns and must not be overwritten by a late hold.
  ride.hub.RequestInterruption(
      1, NarrativeInterruptionHandler::AnswerCallback([&](bool) { ride.hub.SignalSequenceFinished(); }));
  ride.world.Step();
  EXPECT_TRUE(g.wait.IsUpdating());
  EXPECT_TRUE(ride.hub.interruptionHandler.interruptionStack.empty());
  // The interrupted frame counts too: 1 + 3 frames of 0.25 s make up the 1 s timeout.
  ride.world.Step(3);
  EXPECT_THAT(g.trace, ElementsAre("timeout"));
}

TEST(EventWait, PauseStopsTicksButNotDelivery) {
  TestRide ride;
  engine::graph::Graph graph;
  auto& wait = AddWait(graph, {"Radio.On"});
  auto& behind = graph.AddNode<TickCounter>();
  engine::graph::Graph::Connect(*wait.GetFlowOut("Radio.On"), *behind.GetFlowIn("In"));
  graph.Begin();
  Enter(wait);

  ride.updater.OnPause();
  ride.Send("Radio.On");
  ride.world.Step();
  EXPECT_EQ(wait.Status(), engine::graph::NodeStatus::Resting);  // handled during the pause
  EXPECT_EQ(behind.Status(), engine::graph::NodeStatus::Running);
  ride.world.Step(2);
  // The flow has reached the second node, but its ticks wait for the resume; the two frames after
  // that give exactly 2.
  EXPECT_EQ(behind.ticks, 0);

  ride.updater.OnResume();
  ride.world.Step(2);
  EXPECT_EQ(behind.ticks, 2);
}

TEST(EventListenerNode, FiresOnEveryDeliveryBetweenStartAndStop) {
  TestRide ride;
  engine::graph::Graph graph;
  Trace trace;
  auto& listener = AddConfigured<NarrativeEventListenerNode>(
      graph, [](auto& node) { node.eventList.elements = {"Window.Open", "Window.Close"}; });
  ProbeOutput(graph, listener, "Window.Open", trace, "open");
  ProbeOutput(graph, listener, "StartOut", trace, "started");
  ProbeOutput(graph, listener, "StopOut", trace, "stopped");
  graph.Begin();

  ride.Send("Window.Open");
  ride.world.Step();
  Enter(listener, "StartListen");
  Enter(listener, "StartListen");  // registers once
  ride.Send("Window.Open");
  ride.Send("Window.Close");  // listed but not connected
  ride.Send("Window.Open");
  ride.world.Step();
  Enter(listener, "StopListen");
  ride.Send("Window.Open");
  ride.world.Step();
  // Each StartListen fires StartOut, hence two "started", but a double registration would have
  // given four "open" instead of two.
  EXPECT_THAT(trace, ElementsAre("started", "started", "open", "open", "stopped"));
}

}  // namespace
}  // namespace Roadmoor::testing
