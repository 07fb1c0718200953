/*
 * Runs the narrative nodes that steer a car's branch choices, speed and position, and checks the
 * car's controllers, the log and the trace of outputs. Two cars share one straight road, and a
 * node acts on the player's car unless its car name port says otherwise. Speed nodes fire "On
 * Begin" when entered and "On End" when the speed controller finishes the change, both with the
 * entering hop count plus one. The controller runs one change at a time, so a new change or a jump
 * ends the running one first.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/graph/GlobalGraphBlackboard.h"
#include "narrative_nodes/CarBranchDecisionsNarrativeNode.h"
#include "narrative_nodes/CarBranchModeNarrativeNode.h"
#include "narrative_nodes/CarJumpToNarrativeNode.h"
#include "narrative_nodes/CarSpeedOverDistanceNarrativeNode.h"
#include "narrative_nodes/CarSpeedOverTimeNarrativeNode.h"
#include "narrative_nodes/CarSplineMarkerNarrativeNode.h"
#include "ride/CarManager.h"
#include "ride/CarSpeedController.h"
#include "tests/narrative_nodes/NodeTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Car::CarSpeedController;
using Car::CarSplineController;
using engine::graph::GraphNode;
using engine::graph::NodeStatus;
using Decisions = CarBranchDecisionsNarrativeNode;
using Mode = CarSpeedController::SpeedChangeMode;

// The player's car, with a speed controller, and a truck behind it, on a straight road with
// points every 10 units: "Start" at 0, "Stop" at 4.
class CarNodeTest : public NodeTest {
 public:
  CarNodeTest() {
    // The player's name is set before the manager wakes and before any car is spawned, and is what
    // makes "PlayerCar" the default car of the nodes.
    AddBeforeWaking<Car::CarManager>(world.CreateNode("Cars"),
                                     [](Car::CarManager& m) { m.SetPlayerCarName("PlayerCar"); });
    player = ride.SpawnCar("PlayerCar", CarRide::Config(), &start, [this](CarRide::Car& car) {
      speed = &car.car->node().AddComponent<CarSpeedController>();
      car.car->_carSpeedController = speed;
    });
    truck = ride.SpawnCar("Truck", CarRide::Config(), &start);
    world.Step();
  }

  // A probe on the output that records "<label>@<hops>" and runs onFlow there.
  void ProbeAs(GraphNode& node, const std::string& output, const std::string& label,
               std::function<void()> onFlow = {}) {
    // Several probes may share an output; they run in the order they were connected, as "second
    // begin" and "read" do below.
    auto& probe = graph.AddNode<SignalProbe>(&trace, label, std::move(onFlow));
    engine::graph::Graph::Connect(*node.GetFlowOut(output), *probe.GetFlowIn("In"));
  }
  template <class T>
  static void Set(GraphNode& node, const std::string& port, T value) {
    node.GetValueIn<T>(port)->SetValue(std::move(value));
  }
  template <class T>
  T& SpeedNode(Car::SpeedValueType type, float value, float duration, const std::string& label) {
    auto& node = Add<T>();
    Set(node, "Speed Type", type);
    Set(node, "Speed Value", value);
    // The duration argument reaches only the over-time node; for the distance node it is ignored
    // and callers pass 0.
    if constexpr (std::is_same_v<T, CarSpeedOverTimeNarrativeNode>) Set(node, "Duration", duration);
    ProbeAs(node, "On Begin", label + " begin");
    ProbeAs(node, "On End", label + " end");
    return node;
  }

  // The markers are built from the road, so it must be declared before them; the cars are spawned
  // later, in the constructor's body. With points 10 apart along z, point 4 puts "Stop" at z = 40.
  Spline& road = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 8);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(road, 0), "Start");
  RegisteredSplineMarker& stop = CarRide::Mark(CarRide::At(road, 4), "Stop");
  CarRide::Car player{}, truck{};
  CarSpeedController* speed = nullptr;
};

TEST_F(CarNodeTest, CarDecisionsApplyTheirOperationToTheOrderedListAndToTheSets) {
  auto& node = Add<Decisions>();
  Probe(node, "Out");
  std::vector<std::string>& decisions = *player.spline->Decisions();
  struct Case {
    Decisions::TargetList list;
    Decisions::TargetOperation operation;
    std::vector<std::string> names;
    std::vector<std::string> decisions;
    std::vector<std::string> blacklist;  // sorted
  };
  using L = Decisions::TargetList;
  using O = Decisions::TargetOperation;
  // Each row starts from the result of the one before. Decisions keep order and duplicates: adding
  // B to A, A gives A, A, B, and removing A and C then takes out one A, ignores the absent C and
  // leaves A, B. Marker sets drop duplicates, so adding X, Y, X gives X, Y. Set replaces the whole
  // list, and Clear ignores the names passed.
  const Case cases[] = {
      {L::Decisions, O::Add, {"A", "A"}, {"A", "A"}, {}},
      {L::Decisions, O::Add, {"B"}, {"A", "A", "B"}, {}},
      {L::Decisions, O::Remove, {"A", "C"}, {"A", "B"}, {}},
      {L::Decisions, O::Set, {"C", "A"}, {"C", "A"}, {}},
      {L::BlacklistMarkers, O::Add, {"X", "Y", "X"}, {"C", "A"}, {"X", "Y"}},
      {L::BlacklistMarkers, O::Remove, {"X", "Z"}, {"C", "A"}, {"Y"}},
      {L::BlacklistMarkers, O::Set, {}, {"C", "A"}, {}},
      {L::BlacklistMarkers, O::Set, {"Q"}, {"C", "A"}, {"Q"}},
      {L::Decisions, O::Clear, {"ignored"}, {}, {"Q"}},
      {L::BlacklistMarkers, O::Clear, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.names));
    trace.clear();
    Set(node, "Target List", c.list);
    Set(node, "Operation", c.operation);
    Set(node, "Spline Markers", c.names);
    Enter(node, 1);
    EXPECT_EQ(trace, Trace{"Out@2"});
    EXPECT_EQ(decisions, c.decisions);
    // Copied and sorted so that the comparison does not depend on the set's iteration order.
    std::vector<std::string> blacklist(player.spline->Blacklist().begin(), player.spline->Blacklist().end());
    std::sort(blacklist.begin(), blacklist.end());
    EXPECT_EQ(blacklist, c.blacklist);
  }
  Set(node, "Target List", L::PreferredMarkers);
  Set(node, "Operation", O::Set);
  Set(node, "Spline Markers", std::vector<std::string>{"P"});
  Enter(node);
  EXPECT_EQ(player.spline->PreferredMarkers(), (CarSplineController::NameSet{"P"}));
  EXPECT_EQ(node.GetCommentStrings(), std::vector<std::string>{"P"});

  auto& mode = Add<CarBranchModeNarrativeNode>();
  // Naming the truck sends the change to it alone; the player's car, used when the port is left as
  // it is, keeps AutoMode None.
  Set(mode, "[ Car Name ]", std::string("Truck"));
  Set(mode, "Auto Mode", Car::AutoMode::SmartRandomizeBranches);
  Enter(mode);
  EXPECT_EQ(truck.spline->AutoMode, Car::AutoMode::SmartRandomizeBranches);
  EXPECT_EQ(truck.spline->DecisionMode, Car::DecisionMode::PopPendingDecision);  // its default
  EXPECT_EQ(player.spline->AutoMode, Car::AutoMode::None);
}

TEST_F(CarNodeTest, ASpeedChangeOverTimeEndsTheRunningOneFirstAndWritesItsTargetAfterOnBegin) {
  auto* store = &world.CreateWith<engine::graph::GlobalGraphBlackboard>("").variables;  // no ride is current
  auto& first = SpeedNode<CarSpeedOverTimeNarrativeNode>(Car::SpeedValueType::Absolute, 20, 5, "first");
  auto& second = SpeedNode<CarSpeedOverTimeNarrativeNode>(Car::SpeedValueType::Absolute, 30, 0, "second");
  std::vector<float> seen;
  ProbeAs(second, "On Begin", "read", [&] { seen.push_back(store->GetValue<float>("CarSpeed")); });

  Enter(first, 1);
  EXPECT_EQ(first.Status(), NodeStatus::Running);
  // The blackboard holds the target as soon as the change is entered, not the speed the car has
  // reached.
  EXPECT_EQ(store->GetValue<float>("CarSpeed"), 20.0f);
  // The controller ends the first change before the second begins. Each node keeps its own count:
  // first was entered with 1 and ends with 2, second was entered with 7 and begins with 8.
  Enter(second, 7);
  EXPECT_EQ(trace, (Trace{"first begin@2", "first end@2", "second begin@8", "read@8"}));
  EXPECT_EQ(first.Status(), NodeStatus::Resting);
  EXPECT_EQ(seen, std::vector<float>{20.0f});  // the old target, downstream of "On Begin"
  EXPECT_EQ(store->GetValue<float>("CarSpeed"), 30.0f);

  world.Step(2);  // a duration of 0 takes the target at the car's next update
  EXPECT_EQ(speed->CurrentSpeed(), 30.0f);
  EXPECT_EQ(trace.back(), "second end@8");
  EXPECT_EQ(second.Status(), NodeStatus::Resting);
  world.Step(2);
  EXPECT_EQ(trace.size(), 5u);
}

TEST_F(CarNodeTest, ASpeedChangeToAMarkerEndsThereAndAMarkerNotAheadOnlyLogs) {
  auto& toStop = SpeedNode<CarSpeedOverDistanceNarrativeNode>(Car::SpeedValueType::Absolute, 0, 0, "stop");
  Set(toStop, "Spline Marker", std::string("Stop"));
  Enter(toStop, 3);
  EXPECT_EQ(trace, Trace{"stop begin@4"});
  EXPECT_EQ(toStop.Status(), NodeStatus::Running);
  EXPECT_EQ(speed->Mode(), Mode::ChangeOverDistanceToMarker);
  // The bound of 2000 frames makes a car that never arrives fail the test instead of hanging it.
  for (int frame = 0; frame < 2000 && trace.size() == 1; ++frame) world.Step();
  EXPECT_EQ(trace, (Trace{"stop begin@4", "stop end@4"}));
  EXPECT_EQ(toStop.Status(), NodeStatus::Resting);

  trace.clear();
  world.log().Clear();
  auto& behind = SpeedNode<CarSpeedOverDistanceNarrativeNode>(Car::SpeedValueType::Absolute, 5, 0, "behind");
  // The car has already driven to "Stop", so "Start" lies behind it. No change begins, and the
  // node stays Running after "On Begin".
  Set(behind, "Spline Marker", std::string("Start"));
  Enter(behind);
  EXPECT_EQ(trace, Trace{"behind begin@1"});
  EXPECT_TRUE(world.log().Contains(
      "Spline marker <i>'Start'</i> is not on the same spline as car <i>'PlayerCar'</i>!"));
  EXPECT_EQ(behind.Status(), NodeStatus::Running);
  // Another change that runs to its end on the same controller does not fire this node's "On End",
  // so the trace stays at one entry.
  speed->BeginSpeedChangeOverTime(Car::SpeedValue(Car::SpeedValueType::Absolute, 1), 0);
  world.Step(3);
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(CarNodeTest, JumpToEndsTheRunningChangeWithItsTargetOnlyForAKnownMarker) {
  auto& slow = SpeedNode<CarSpeedOverTimeNarrativeNode>(Car::SpeedValueType::Absolute, 2, 10, "slow");
  auto& jump = Add<CarJumpToNarrativeNode>();
  Probe(jump, "Out");
  Enter(slow);
  world.Step();

  Set(jump, "Spline Marker", std::string("Nowhere"));
  Enter(jump);
  EXPECT_EQ(trace, (Trace{"slow begin@1", "Out@1"}));
  EXPECT_EQ(speed->Mode(), Mode::ChangeOverTime);

  trace.clear();
  Set(jump, "Spline Marker", std::string("Stop"));
  Enter(jump);
  // The running change is ended before the jump passes its flow on, and the car takes its target
  // of 2 at once instead of after ten seconds.
  EXPECT_EQ(trace, (Trace{"slow end@1", "Out@1"}));
  EXPECT_EQ(speed->CurrentSpeed(), 2.0f);  // the target, applied
  // The call sets only the speed; the car itself is moved at its next update, when its front comes
  // to about 3.5 past the marker at z = 40.
  EXPECT_LT(player.spline->FrontPosition().z, 30.0f);
  world.Step();
  EXPECT_NEAR(player.spline->FrontPosition().z, 40.0f + 3.5f, 0.5f);
}

TEST_F(CarNodeTest, TheMarkerNodeWaitsFromGraphStartForItsOwnCarAndFiresOnce) {
  auto& rear = Add<CarSplineMarkerNarrativeNode>();
  Set(rear, "Spline Marker", std::string("Stop"));
  auto& front = Add<CarSplineMarkerNarrativeNode>([](CarSplineMarkerNarrativeNode&) {});
  Set(front, "Spline Marker", std::string("Stop"));
  Set(front, "Event Type", CarSplineMarkerNarrativeNode::EventType::FrontSegment);
  auto& missing = Add<CarSplineMarkerNarrativeNode>();
  Set(missing, "Spline Marker", std::string("Nowhere"));
  ProbeAs(rear, "On Marker Reached", "rear");
  ProbeAs(front, "On Marker Reached", "front");
  ProbeAs(missing, "On Marker Reached", "missing");
  // The node has no flow input and cannot be entered; it starts listening when the graph begins.
  // With an unknown marker it does not wait at all and stays Resting.
  EXPECT_EQ(rear.GetFlowIn("In"), nullptr);
  for (GraphNode* node : {&rear, &front, &missing}) node->OnGraphBegin();
  EXPECT_EQ(rear.Status(), NodeStatus::Running);
  EXPECT_EQ(missing.Status(), NodeStatus::Resting);

  // The event carries the car that passed, and the node has to compare it: the truck must not end
  // a wait for the player's car.
  stop.OnRearMarkerReached.Invoke(*truck.car);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(rear.Status(), NodeStatus::Running);
  stop.OnRearMarkerReached.Invoke(*player.car);
  stop.OnRearMarkerReached.Invoke(*player.car);
  EXPECT_EQ(trace, Trace{"rear@1"});  // a fresh signal, once
  EXPECT_EQ(rear.Status(), NodeStatus::Resting);

  // The front node is still waiting, as the events raised above were for the rear; now the car's
  // own driving has to set it off.
  trace.clear();
  for (int frame = 0; frame < 2000 && trace.empty(); ++frame) world.Step();  // the player's car drives on
  EXPECT_EQ(trace, Trace{"front@1"});
}

TEST_F(CarNodeTest, AMissingCarOrAValueTheNodeCannotUseFiresTheFirstOutputOnlyWithOneError) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<GraphNode&(CarNodeTest&)> make;
    const char* first;
    const char* error;
  };
  auto ghost = [](GraphNode& n) -> GraphNode& {
    Set(n, "[ Car Name ]", std::string("Ghost"));
    return n;
  };
  const Case cases[] = {
      {"decisions", [&](CarNodeTest& t) -> GraphNode& { return ghost(t.Add<Decisions>()); }, "Out",
       "Car controller with name 'Ghost' not found!"},
      {"mode", [&](CarNodeTest& t) -> GraphNode& { return ghost(t.Add<CarBranchModeNarrativeNode>()); },
       "Out", "Car controller with name 'Ghost' not found!"},
      {"jump", [&](CarNodeTest& t) -> GraphNode& { return ghost(t.Add<CarJumpToNarrativeNode>()); }, "Out",
       "Car controller with name 'Ghost' not found!"},
      {"to marker",
       [&](CarNodeTest& t) -> GraphNode& { return ghost(t.Add<CarSpeedOverDistanceNarrativeNode>()); },
       "On Begin", "Car controller with name 'Ghost' not found!"},
      {"over time",
       [&](CarNodeTest& t) -> GraphNode& { return ghost(t.Add<CarSpeedOverTimeNarrativeNode>()); },
       "On Begin", "Car controller with name 'Ghost' not found!"},
      {"operation out of range",
       [](CarNodeTest& t) -> GraphNode& {
         auto& n = t.Add<Decisions>();
         // Casting 4 gives an operation outside the enum, which the node must refuse before "A"
         // gets into the list checked at the end.
         Set(n, "Operation", static_cast<Decisions::TargetOperation>(4));
         Set(n, "Spline Markers", std::vector<std::string>{"A"});
         return n;
       },
       "Out", "\"Operation\" holds no value of its type"},
      {"duration not finite",
       [nan](CarNodeTest& t) -> GraphNode& {
         auto& n = t.Add<CarSpeedOverTimeNarrativeNode>();
         Set(n, "Duration", nan);
         return n;
       },
       "On Begin", "\"Duration\" is not a finite number"},
      {"speed type out of range",
       [](CarNodeTest& t) -> GraphNode& {
         auto& n = t.Add<CarSpeedOverDistanceNarrativeNode>();
         Set(n, "Speed Type", static_cast<Car::SpeedValueType>(-1));
         Set(n, "Spline Marker", std::string("Stop"));
         return n;
       },
       "On Begin", "\"Speed Type\" holds no value of its type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    world.log().Clear();
    GraphNode& node = c.make(*this);
    // Probes sit on every flow output, so the single expected entry also proves that "On End" did
    // not fire.
    for (const auto& out : node.FlowOutputs()) ProbeAs(node, out->ID(), out->ID());
    Enter(node);
    world.Step(2);
    EXPECT_EQ(trace, Trace{std::string(c.first) + "@1"});
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains(c.error));
    if (c.error[0] == '"') {
      EXPECT_TRUE(world.log().Contains(fmt::format("Node {} (", node.ID())));
    }
    // A refusal must leave nothing behind: no node waiting, no speed change running and no
    // decision added.
    EXPECT_EQ(node.Status(), NodeStatus::Resting);
    EXPECT_EQ(speed->Mode(), Mode::None);
    EXPECT_TRUE(player.spline->Decisions()->empty());
  }
}

}  // namespace
}  // namespace Roadmoor::testing
