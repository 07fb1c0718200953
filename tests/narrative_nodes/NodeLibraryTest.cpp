/*
 * Pins down what the graph nodes offer to stored graphs and to the editor: port names, ids, order
 * and some defaults, and the title, category and colour each type is registered with. Ports()
 * turns a node into a list of text rows, and ByKind() sorts a hand-written table into the same
 * order, so the two can be compared directly. A separate test checks the library table as a whole.
 * The last test builds a road with two cars and checks how car nodes find a car or a marker by
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/graph/NodeTypes.h"
#include "narrative_nodes/CameraEffectNarrativeNode.h"
#include "narrative_nodes/CarBranchDecisionsNarrativeNode.h"
#include "narrative_nodes/CarBranchModeNarrativeNode.h"
#include "narrative_nodes/CarJumpToNarrativeNode.h"
#include "narrative_nodes/CarNarrativeNode.h"
#include "narrative_nodes/CarSpeedOverDistanceNarrativeNode.h"
#include "narrative_nodes/CarSpeedOverTimeNarrativeNode.h"
#include "narrative_nodes/CarSplineMarkerNarrativeNode.h"
#include "narrative_nodes/ChangeCameraNode.h"
#include "narrative_nodes/EffectControlNode.h"
#include "narrative_nodes/ForceCameraNarrativeNode.h"
#include "narrative_nodes/InteractableControlNode.h"
#include "narrative_nodes/InteractableNarrativeNode.h"
#include "narrative_nodes/InteractableStateNarrativeNode.h"
#include "narrative_nodes/InteractableValueNarrativeNode.h"
#include "narrative_nodes/NarrativeNodeTypes.h"
#include "narrative_nodes/NodeLibrary.h"
#include "narrative_nodes/PostEffectNarrativeNodes.h"
#include "narrative_nodes/PuzzleStartNode.h"
#include "narrative_nodes/RequireInteractionNarrativeNode.h"
#include "narrative_nodes/ScreenFaderNarrativeNode.h"
#include "narrative_nodes/SetInteractableNarrativeNode.h"
#include "narrative_nodes/SetInteractionObligatoryNarrativeNode.h"
#include "narrative_nodes/ShakeCameraNarrativeNode.h"
#include "narrative_nodes/UnlockAchievementNode.h"
#include "ride/CarManager.h"
#include "tests/narrative_nodes/NodeTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::GraphNode;

// A car node that records the signals its "In" hands on.
class TestCarNode : public CarNarrativeNode {
 public:
  // Decides whether the node has an "In" port. It has to be changed in the hook of Add, before the
  // ports are declared; changing it later leaves the ports as they are.
  bool withInput = true;
  // Keeps the hop count of each signal in the order of arrival.
  std::vector<std::uint32_t> inputs;
  [[nodiscard]] bool HasInputFlow() const override { return withInput; }
  void OnInputFlow(engine::graph::FlowSignal flow) override { inputs.push_back(flow.hops); }
};

// Every port as "<kind> <name>=<id>", each kind in declaration order (value inputs, value
// outputs, flow outputs, flow inputs); value inputs add " default <value>" where the test
// knows how to show it.
// Table rows in the order Ports() lists the kinds, each kind's own order kept.
std::vector<std::string> ByKind(std::vector<std::string> ports) {
  auto rank = [](const std::string& p) {
    // A row's rank is the index of the prefix it starts with: "value " is 0, "get " 1, "out " 2
    // and "in " 3. Each row has to begin with one of these four. The order must match the loops in
    // Ports().
    static const char* const KINDS[] = {"value ", "get ", "out ", "in "};
    int i = 0;
    while (p.rfind(KINDS[i], 0) != 0) ++i;
    return i;
  };
  // A stable sort keeps rows of one kind in their written order, so a wrong order within a kind
  // still fails. {"in In=In", "out Out=Out"} becomes "out" before "in", because rows of different
  // kinds may be written in any order.
  std::stable_sort(ports.begin(), ports.end(), [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
  return ports;
}

std::vector<std::string> Ports(const GraphNode& node) {
  std::vector<std::string> ports;
  auto add = [&](const char* kind, const engine::graph::Port& p) {
    // Shows name and id side by side because they can differ: the output of the camera change node
    // is "Out=out".
    ports.push_back(std::string(kind) + " " + p.Name() + "=" + p.ID());
  };
  for (const auto& p : node.ValueInputs()) {
    add("value", *p);
    // The typed lookup gives null when the port holds another type, so the suffix appears on
    // string ports only. The quotes make an empty default visible as ''.
    if (auto* text = node.GetValueIn<std::string>(p->ID())) ports.back() += " default '" + text->DefaultValue() + "'";
    if (auto* asset = node.GetValueIn<std::shared_ptr<AchievementObject>>(p->ID()))
      ports.back() += asset->DefaultValue() ? " default asset" : " default none";
  }
  // These three loops fix the order of kinds that ByKind() sorts to.
  for (const auto& p : node.ValueOutputs()) add("get", *p);
  for (const auto& p : node.FlowOutputs()) add("out", *p);
  for (const auto& p : node.FlowInputs()) add("in", *p);
  return ports;
}

TEST_F(NodeTest, EveryNodeTypeDeclaresItsPortsInOrderWithTheirIdsAndDefaults) {
  // Each element of the list becomes an output after the fixed "Out". The trailing space in "Fuse
  // Lost " is deliberate in the table too: names are taken as they are, not trimmed.
  auto& puzzle = Add<PuzzleStartNode>([](PuzzleStartNode& n) { n.eventList.elements = {"FuseFound", "Fuse Lost "}; });
  auto& unlock = Add<UnlockAchievementNode>();
  auto& car = Add<TestCarNode>();
  // The same node type with its input switched off keeps the car name port and loses only "In".
  auto& carWithoutInput = Add<TestCarNode>([](TestCarNode& n) { n.withInput = false; });
  struct Row {
    const char* type;
    GraphNode* node;
    std::vector<std::string> ports;
  };
  const Row rows[] = {
      {"Puzzle.Start",
       &puzzle,
       {"value Puzzle Name=Puzzle Name default ''", "out Out=Out", "out FuseFound=FuseFound",
        "out Fuse Lost =Fuse Lost ", "in In=In"}},
      {"Unlock Achievement", &unlock, {"value Achievement Object=Achievement Object default none", "in In=In", "out Out=Out"}},
      {"car node", &car, {"value [ Car Name ]=[ Car Name ] default ''", "in In=In"}},
      {"car node without input", &carWithoutInput, {"value [ Car Name ]=[ Car Name ] default ''"}},
  };
  // The type name is printed with a failure, which tells which row of the table did not match.
  for (const Row& r : rows) {
    EXPECT_EQ(Ports(*r.node), ByKind(r.ports)) << r.type;
  }
}

TEST_F(NodeTest, TheCameraCarAndInteractableNodesDeclareTheirPortTables) {
  // Appended to the rows of string ports only; ports of other types are listed without a default,
  // since Ports() does not show theirs.
  const std::string none = " default ''";
  // These two build their outputs from a list, so they are made ahead of the table with the list
  // filled in the hook.
  auto& interactable = Add<InteractableNarrativeNode>([](InteractableNarrativeNode& n) { n.interactions = {"Open", "Close"}; });
  auto& require = Add<RequireInteractionNarrativeNode>([](RequireInteractionNarrativeNode& n) { n._events = {"Window.Open"}; });
  struct Row {
    const char* type;
    GraphNode* node;
    std::vector<std::string> ports;
  };
  // The nodes belong to the fixture's graph, so the pointers stay valid for the whole test. Names
  // and ids are compared character by character, including the trailing space and the full stop in
  // the force camera rows. The car rows list "In" right after the car name; ByKind() moves it to
  // the end.
  const Row rows[] = {
      {"Change Camera", &Add<ChangeCameraNode>(), {"value Camera=Camera" + none, "value Skip Transition=Skip Transition", "out Out=out", "in In=In"}},
      {"Force Camera",
       &Add<ForceCameraNarrativeNode>(),
       {"value CameraAction=CameraAction", "value Stop Camera Movement till cancelled =Stop Camera Movement till cancelled ",
        "value Movement Time=Movement Time", "value Transform Key=Transform Key" + none, "value Turn Direction=Turn Direction",
        "value Do not unmute interactions after returning control.=Do not unmute interactions after returning control.",
        "value Use Visual Hint System if in VR=Use Visual Hint System if in VR", "out Out=Out", "in In=In"}},
      {"Camera Shake",
       &Add<ShakeCameraNarrativeNode>(),
       {"value registeredCamera=registeredCamera" + none, "value enable/Disable=enable/Disable", "value shakeOnce=shakeOnce",
        "value positionOffset=positionOffset", "value rotationOffset=rotationOffset", "value magnitude=magnitude",
        "value roughness=roughness", "value fadeInTime=fadeInTime", "value fadeOutTime=fadeOutTime", "out Out=Out", "in Set=Set"}},
      {"Camera Effect",
       &Add<CameraEffectNarrativeNode>(),
       {"value Activate=Activate", "value Effect=Effect", "value Custom Name=Custom Name" + none, "out Out=Out", "in In=In"}},
      {"Effect Control",
       &Add<EffectControlNode>(),
       {"value Control Message=Control Message", "value Effect Name=Effect Name" + none, "out Out=Out", "in In=In"}},
      {"Fade Screen",
       &Add<ScreenFaderNarrativeNode>(),
       {"value Fade to clear=Fade to clear", "value Fade Time in seconds=Fade Time in seconds", "value Fade Color=Fade Color",
        "value Wait for Completion=Wait for Completion", "value Use Black Background Box=Use Black Background Box", "out Out=Out",
        "in In=In"}},
      {"Post Effect V1", &Add<SetPostprocessingProfileV1NarrativeNode>(), {"out Out=Out", "in In=In"}},
      {"Post Effect V2", &Add<SetPostprocessingProfileV2NarrativeNode>(), {"out Out=Out", "in In=In"}},
      {"Car Decisions",
       &Add<CarBranchDecisionsNarrativeNode>(),
       {"value [ Car Name ]=[ Car Name ]" + none, "in In=In", "value Target List=Target List", "value Operation=Operation",
        "value Spline Markers=Spline Markers", "out Out=Out"}},
      {"Car Mode",
       &Add<CarBranchModeNarrativeNode>(),
       {"value [ Car Name ]=[ Car Name ]" + none, "in In=In", "value Auto Mode=Auto Mode", "value Decision Mode=Decision Mode",
        "out Out=Out"}},
      {"Car Jump To",
       &Add<CarJumpToNarrativeNode>(),
       {"value [ Car Name ]=[ Car Name ]" + none, "in In=In", "value Spline Marker=Spline Marker" + none, "out Out=Out"}},
      {"Car Speed (Marker)",
       &Add<CarSpeedOverDistanceNarrativeNode>(),
       {"value [ Car Name ]=[ Car Name ]" + none, "in In=In", "value Speed Type=Speed Type", "value Speed Value=Speed Value",
        "value Spline Marker=Spline Marker" + none, "value Overwrite Curve=Overwrite Curve", "value Speed Curve=Speed Curve",
        "out On Begin=On Begin", "out On End=On End"}},
      {"Car Speed (Time)",
       &Add<CarSpeedOverTimeNarrativeNode>(),
       {"value [ Car Name ]=[ Car Name ]" + none, "in In=In", "value Speed Type=Speed Type", "value Speed Value=Speed Value",
        "value Duration=Duration", "out On Begin=On Begin", "out On End=On End"}},
      {"Car Spline Marker",
       &Add<CarSplineMarkerNarrativeNode>(),
       {"value [ Car Name ]=[ Car Name ]" + none, "value Event Type=Event Type", "value Spline Marker=Spline Marker" + none,
        "out On Marker Reached=On Marker Reached"}},
      {"Interactable",
       &interactable,
       {"value Key=Key" + none, "get is visible=is visible", "get is interactable=is interactable", "out OnClick=OnClick",
        "out OnHover=OnHover", "out Open=Open", "out Close=Close"}},
      {"Interactable State",
       &Add<InteractableStateNarrativeNode>(),
       {"value Key=Key" + none, "get State=State", "out Activate=Activate", "out Deactivate=Deactivate", "out OnToggle=OnToggle"}},
      {"Interactable Value",
       &Add<InteractableValueNarrativeNode>(),
       {"value Key=Key" + none, "get Value=Value", "get MinValue=MinValue", "get MaxValue=MaxValue", "get Step=Step",
        "out Increase=Increase", "out Decrease=Decrease", "out OnValueChange=OnValueChange"}},
      {"Interactable Control",
       &Add<InteractableControlNode>(),
       {"in In=In", "out Out=Out", "value Key=Key" + none, "value Interaction=Interaction" + none}},
      {"Set Interactable",
       &Add<SetInteractableNarrativeNode>(),
       {"value Set All=Set All", "value Set Specific=Set Specific", "value Value=Value", "out Out=Out", "in In=In"}},
      {"Set Interaction Unskippable",
       &Add<SetInteractionObligatoryNarrativeNode>(),
       {"value Interactions To Set=Interactions To Set", "value Value=Value", "out Out=Out", "in In=In"}},
      {"Require Interaction", &require, {"in In=In", "value Timeout=Timeout", "out Timeout=Timeout", "out Window.Open=Window.Open"}},
  };
  // Guards against a row being dropped by accident; adding a node type to the table means raising
  // this number.
  EXPECT_EQ(std::size(rows), 21u);
  for (const Row& r : rows) EXPECT_EQ(Ports(*r.node), ByKind(r.ports)) << r.type;

  // The defaults a new node stores.
  auto& mode = Add<CarBranchModeNarrativeNode>();
  EXPECT_EQ(mode.GetValueIn<Car::DecisionMode>("Decision Mode")->DefaultValue(), Car::DecisionMode::PopPendingDecision);
  // The two speed nodes have the same port but different defaults: relative to a marker, absolute
  // over time.
  auto& toMarker = Add<CarSpeedOverDistanceNarrativeNode>();
  EXPECT_EQ(toMarker.GetValueIn<Car::SpeedValueType>("Speed Type")->DefaultValue(), Car::SpeedValueType::RelativeMultiplier);
  auto& overTime = Add<CarSpeedOverTimeNarrativeNode>();
  EXPECT_EQ(overTime.GetValueIn<Car::SpeedValueType>("Speed Type")->DefaultValue(), Car::SpeedValueType::AbsoluteMultiplier);
}

// Needs neither a world nor a ride, so it runs without the fixture. It registers the types itself
// and does not depend on another test having done so.
TEST(NodeLibrary, RegistrationReadsTheEditorDataOfTheTable) {
  RegisterNarrativeNodeTypes();
  struct Row {
    std::type_index type;
    const char* title;
    const char* category;
    const char* colour;
  };
  // A sample that covers an empty category, an empty colour, and colours in both upper and lower
  // case, each compared exactly as registered.
  const Row rows[] = {
      {typeid(PuzzleStartNode), "Puzzle.Start", "", "84e8b9"},
      {typeid(UnlockAchievementNode), "Unlock Achievement", "Custom Nodes", "FFFFFF"},
      {typeid(CameraEffectNarrativeNode), "Camera Effect", "", "8512ba"},
      {typeid(CarSpeedOverDistanceNarrativeNode), "Car Speed (Marker)", "Custom Nodes", "e6e699"},
      {typeid(InteractableNarrativeNode), "Interactable", "Custom Nodes", ""},
      {typeid(SetInteractionObligatoryNarrativeNode), "Set Interaction Unskippable", "Custom Nodes", "99dbe6"},
  };
  for (const Row& r : rows) {
    const auto* info = engine::graph::NodeTypes::Info(r.type);
    // An assertion that ends the test, because the lines below read through the pointer.
    ASSERT_NE(info, nullptr) << r.title;
    EXPECT_EQ(info->title, r.title);
    EXPECT_EQ(info->category, r.category);
    EXPECT_EQ(info->colour, r.colour);
  }
  // Types are created from their name with the namespace in front, for example
  // "Roadmoor.PuzzleStartNode". Renaming a class or moving it to another namespace breaks this
  // lookup.
  for (const char* type :
       {"PuzzleStartNode", "ChangeCameraNode", "ForceCameraNarrativeNode", "ShakeCameraNarrativeNode",
        "CameraEffectNarrativeNode", "EffectControlNode", "ScreenFaderNarrativeNode",
        "SetPostprocessingProfileV1NarrativeNode", "SetPostprocessingProfileV2NarrativeNode",
        "CarBranchDecisionsNarrativeNode", "CarBranchModeNarrativeNode", "CarJumpToNarrativeNode",
        "CarSpeedOverDistanceNarrativeNode", "CarSpeedOverTimeNarrativeNode", "CarSplineMarkerNarrativeNode",
        "InteractableNarrativeNode", "InteractableStateNarrativeNode", "InteractableValueNarrativeNode",
        "InteractableControlNode", "SetInteractableNarrativeNode", "SetInteractionObligatoryNarrativeNode",
        "RequireInteractionNarrativeNode"})
    EXPECT_NE(engine::graph::NodeTypes::Create(std::string("Roadmoor.") + type), nullptr) << type;

  const auto table = NodeLibraryTable();
  // The full size of the table, larger than the list of names above; a new entry in the library
  // means changing it here.
  EXPECT_EQ(table.size(), 35u);
  std::set<std::string_view> types;
  for (const auto& e : table) {
    // insert() returns false in second when the type is already in the set, so a type listed twice
    // fails here with its name.
    EXPECT_TRUE(types.insert(e.type).second) << e.type;
    EXPECT_FALSE(e.title.empty()) << e.type;
    EXPECT_TRUE(e.category.empty() || e.category == "Custom Nodes") << e.type;
    // A colour is either left empty or exactly six hexadecimal digits without a leading sign, so
    // "84e8b9" passes and "#84e8b9" does not.
    EXPECT_TRUE(e.colour.empty() || (e.colour.size() == 6 && e.colour.find_first_not_of("0123456789abcdefABCDEF") ==
                                                                 std::string_view::npos))
        << e.type;
  }
  // An unknown type name throws instead of returning an empty entry, so a misspelt name shows up
  // at once.
  EXPECT_THROW((void)NodeLibraryInfo("NoSuchNode"), std::logic_error);
}

TEST_F(NodeTest, CarNodesFindTheirCarAndMarkerByNameAtEachCall) {
  // The player's car name is set before the manager wakes; the first case below relies on it to
  // find a car when no name is given.
  AddBeforeWaking<Car::CarManager>(world.CreateNode("Cars"), [](Car::CarManager& m) { m.SetPlayerCarName("PlayerCar"); });
  Spline& road = ride.Straight("Main", Vector3(0), Vector3(0, 0, 10), 3);
  RegisteredSplineMarker& start = CarRide::Mark(CarRide::At(road, 0), "Start");
  const auto player = ride.SpawnCar("PlayerCar", CarRide::Config(), &start);
  const auto truck = ride.SpawnCar("Truck", CarRide::Config(), &start);
  world.Step();

  auto& node = Add<TestCarNode>();
  auto* carName = node.GetValueIn<std::string>("[ Car Name ]");
  struct Case {
    std::string portValue;
    std::string asked;
    RegisteredCarController* found;
  };
  // The name passed to the call wins over the port, and the port wins over the player's car, which
  // is used when both are empty. So "Truck" on the port with "PlayerCar" asked gives the player's
  // car. An unknown name gives null and does not fall back to the player's car.
  const Case cases[] = {
      {"", "", player.car}, {"Truck", "", truck.car}, {"Truck", "PlayerCar", player.car}, {"Ghost", "", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portValue + "/" + c.asked);
    world.log().Clear();
    // The same node is asked again after its port changed, so a car that was remembered from an
    // earlier call would fail the next case.
    carName->SetValue(c.portValue);
    EXPECT_EQ(node.GetCarController(c.asked), c.found);
    // A car that is found leaves the log empty, and a missing one adds exactly one entry.
    EXPECT_EQ(world.log().entries.size(), c.found ? 0u : 1u);
  }
  EXPECT_TRUE(world.log().Contains("Car controller with name 'Ghost' not found!"));

  // Called without a node, as markers do not depend on the car name. Both an empty and an unknown
  // name give null.
  EXPECT_EQ(CarNarrativeNode::GetSplineMarker("Start"), &start);
  EXPECT_EQ(CarNarrativeNode::GetSplineMarker(""), nullptr);
  EXPECT_EQ(CarNarrativeNode::GetSplineMarker("Nowhere"), nullptr);

  // The input receives the signal with the 3 hops it entered with; one is added only when a signal
  // leaves through an output.
  Enter(node, 3);
  EXPECT_EQ(node.inputs, std::vector<std::uint32_t>{3});
}

}  // namespace
}  // namespace Roadmoor::testing
