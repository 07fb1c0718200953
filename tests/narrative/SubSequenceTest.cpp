/*
 * Checks how a sub-sequence takes control from a waiting node and hands it back. Entering a start
 * node fires "Start" and files a request with the ride's interruption handler; on a later world
 * step an updating wait node offers a point, the request is answered and the start's "Finish"
 * runs. The interruption stack then holds an entry, and the interrupted node stays still until the
 * end node removes it. Probes write the outputs into one shared trace, which the tests read beside
 * the stack and request counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NarrativeTestSupport.h"
#include "narrative/nodes/EndSubSequenceNarrativeNode.h"
#include "narrative/nodes/StartSubSequenceNarrativeNode.h"
#include "narrative/nodes/WaitSpecificTimeNarrativeNode.h"

namespace Roadmoor::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using engine::graph::Graph;
using engine::graph::NodeStatus;

// Four steps make one second, and 0.25 is exact in binary, so waits end on a predictable frame.
constexpr engine::WorldSettings QUARTER_SECOND_FRAMES{.headlessStep = 0.25};

// A main flow waiting ten seconds in a "Wait Time", sub-sequences that record their "Start"
// and "Finish", and one "End SubSequence".
class SubSequences : public ::testing::Test {
 protected:
  struct Sub {
    StartSubSequenceNarrativeNode& start;
    WaitSpecificTimeNarrativeNode& content;  // where its "Finish" leads, when waiting
  };

  WaitSpecificTimeNarrativeNode& AddWait(float seconds, const std::string& label) {
    auto& wait = graph.AddNode<WaitSpecificTimeNarrativeNode>();
    wait.GetValueIn<float>("Wait Time")->SetValue(seconds);
    ProbeOutput(graph, wait, "Finish", trace, label + " finished");
    return wait;
  }

  // Its content waits ten seconds too, or ends the sub-sequence at once.
  Sub AddSub(int priority, const std::string& label, bool endsAtOnce = false) {
    auto& start = graph.AddNode<StartSubSequenceNarrativeNode>();
    start.GetValueIn<int>("Priority")->SetValue(priority);
    ProbeOutput(graph, start, "Start", trace, label + " start");
    ProbeOutput(graph, start, "Finish", trace, label + " finish");
    auto& content = AddWait(10, label);
    Graph::Connect(*start.GetFlowOut("Finish"), *(endsAtOnce ? end.GetFlowIn("In") : content.GetFlowIn("In")));
    return {start, content};
  }

  std::size_t Entries() const { return ride.hub.interruptionHandler.interruptionStack.size(); }
  std::size_t Pending() const { return ride.hub.interruptionHandler.interruptionRequests.size(); }

  TestRide ride{QUARTER_SECOND_FRAMES};
  Graph graph{"Ride1"};
  Trace trace;
  // This and main are built by their initialisers in declaration order, so graph and trace have to
  // stand above them.
  EndSubSequenceNarrativeNode& end = graph.AddNode<EndSubSequenceNarrativeNode>();
  WaitSpecificTimeNarrativeNode& main = AddWait(10, "main");
};

TEST_F(SubSequences, ARequestOfTheRunningPriorityWaitsUntilThatSubSequenceEnds) {
  const Sub a = AddSub(5, "a");
  const Sub b = AddSub(5, "b");
  Enter(main);
  Enter(a.start);
  ride.world.Step();  // main's point goes to a, whose content starts waiting
  EXPECT_EQ(a.start.Status(), NodeStatus::Success);
  EXPECT_FALSE(main.IsUpdating());
  EXPECT_TRUE(a.content.IsUpdating());
  Enter(b.start);
  ride.world.Step(4);  // a's content offers a point in every frame
  EXPECT_EQ(Entries(), 1u);
  EXPECT_THAT(trace, Not(Contains("b finish")));
  Enter(end);  // a ends: main resumes, and the next point goes to b
  EXPECT_TRUE(main.IsUpdating());
  ride.world.Step();
  EXPECT_THAT(trace, Contains("b finish"));
  EXPECT_EQ(Entries(), 1u);
  EXPECT_EQ(Pending(), 0u);
}

TEST_F(SubSequences, AHigherRequestIsTakenInsideTheRunningSubSequenceAndEndsFirst) {
  const Sub a = AddSub(5, "a");
  const Sub b = AddSub(6, "b");
  Enter(main);
  Enter(a.start);
  ride.world.Step();
  Enter(b.start);
  ride.world.Step();
  EXPECT_EQ(Entries(), 2u);
  EXPECT_THAT(trace, Contains("b finish"));
  EXPECT_FALSE(a.content.IsUpdating());
  EXPECT_TRUE(b.content.IsUpdating());
  // Entries come off in reverse order: b's first, which resumes a's content while main stays
  // interrupted below it.
  Enter(end);
  EXPECT_TRUE(a.content.IsUpdating());
  EXPECT_FALSE(main.IsUpdating());
  Enter(end);
  EXPECT_TRUE(main.IsUpdating());
}

TEST_F(SubSequences, TwoStartsInOneFrameBothFireStartAndOnlyTheFirstIsEverAnswered) {
  const Sub a = AddSub(1, "a", true);
  const Sub b = AddSub(9, "b", true);
  Enter(main);
  Enter(a.start);
  Enter(b.start);
  EXPECT_THAT(trace, ElementsAre("a start", "b start"));
  // Only one request is held although b has the higher priority, 9 against 1, so b.start is left
  // Running with nothing to answer it.
  EXPECT_EQ(Pending(), 1u);
  // Twenty steps are five seconds, short of main's ten, so "main finished" cannot enter the exact
  // list below.
  ride.world.Step(20);
  EXPECT_THAT(trace, ElementsAre("a start", "b start", "a finish"));
  EXPECT_EQ(b.start.Status(), NodeStatus::Running);
  EXPECT_EQ(Pending(), 0u);
}

TEST_F(SubSequences, ASubSequenceThatEndsAtOnceLeavesTheOfferingNodeRunningOnTime) {
  const Sub a = AddSub(1, "a", true);
  main.GetValueIn<float>("Wait Time")->SetValue(1.0f);
  Enter(main);
  Enter(a.start);
  ride.world.Step();
  EXPECT_THAT(trace, Contains("a finish"));
  EXPECT_EQ(Entries(), 0u);
  EXPECT_TRUE(main.IsUpdating());
  // One step and these four are 1.25 seconds against a wait of 1, so the interruption may cost
  // main at most one frame.
  ride.world.Step(4);
  EXPECT_EQ(trace.back(), "main finished");
}

TEST_F(SubSequences, OpeningAMenuFinishesAtOnceAndClosingItResumesTheNodeOnTop) {
  const Sub a = AddSub(1, "a");
  // This input skips the request and the wait for a point: "Finish" runs inside the call, and
  // neither "Start" nor a stack entry appears.
  Enter(a.start, "OnOpenMenu");
  EXPECT_THAT(trace, ElementsAre("a finish"));
  EXPECT_EQ(Pending(), 0u);
  EXPECT_EQ(Entries(), 0u);
  Enter(end, "On Close Menu");  // an empty stack: nothing
  EXPECT_TRUE(a.content.IsUpdating());
  // Left updating, it could be the node that offers the point to b, and main would then not be the
  // one interrupted.
  a.content.Stop();

  const Sub b = AddSub(1, "b");
  Enter(main);
  Enter(b.start);
  ride.world.Step();
  EXPECT_FALSE(main.IsUpdating());
  Enter(end, "On Close Menu");
  EXPECT_TRUE(main.IsUpdating());
  EXPECT_EQ(Entries(), 0u);
}

}  // namespace
}  // namespace Roadmoor::testing
