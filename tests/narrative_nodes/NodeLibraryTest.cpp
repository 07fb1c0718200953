#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/graph/NodeTypes.h"
#include "narrative_nodes/CarNarrativeNode.h"
#include "narrative_nodes/NarrativeNodeTypes.h"
#include "narrative_nodes/NodeLibrary.h"
#include "narrative_nodes/PuzzleStartNode.h"
#include "narrative_nodes/UnlockAchievementNode.h"
#include "ride/CarManager.h"
#include "tests/narrative_nodes/NodeTestSupport.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::GraphNode;

// A car node that records the signals its "In" hands on.
class TestCarNode : public CarNarrativeNode {
 public:
  bool withInput = true;
  std::vector<std::uint32_t> inputs;
  [[nodiscard]] bool HasInputFlow() const override { return withInput; }
  void OnInputFlow(engine::graph::FlowSignal flow) override { inputs.push_back(flow.hops); }
};

// Every port as "<kind> <name>=<id>", each kind in declaration order; value inputs add
// " default <value>" where the test knows how to show it.
std::vector<std::string> Ports(const GraphNode& node) {
  std::vector<std::string> ports;
  auto add = [&](const char* kind, const engine::graph::Port& p) {
    ports.push_back(std::string(kind) + " " + p.Name() + "=" + p.ID());
  };
  for (const auto& p : node.ValueInputs()) {
    add("value", *p);
    if (auto* text = node.GetValueIn<std::string>(p->ID())) ports.back() += " default '" + text->DefaultValue() + "'";
    if (auto* asset = node.GetValueIn<std::shared_ptr<AchievementObject>>(p->ID()))
      ports.back() += asset->DefaultValue() ? " default asset" : " default none";
  }
  for (const auto& p : node.FlowOutputs()) add("out", *p);
  for (const auto& p : node.FlowInputs()) add("in", *p);
  return ports;
}

TEST_F(NodeTest, EveryNodeTypeDeclaresItsPortsInOrderWithTheirIdsAndDefaults) {
  auto& puzzle = Add<PuzzleStartNode>([](PuzzleStartNode& n) { n.eventList.elements = {"FuseFound", "Fuse Lost "}; });
  auto& unlock = Add<UnlockAchievementNode>();
  auto& car = Add<TestCarNode>();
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
  for (const Row& r : rows) {
    std::vector<std::string> expected = r.ports;
    // Ports() lists outputs before inputs.
    std::stable_partition(expected.begin(), expected.end(), [](const std::string& p) { return p.rfind("in ", 0) != 0; });
    EXPECT_EQ(Ports(*r.node), expected) << r.type;
  }
}

TEST(NodeLibrary, RegistrationReadsTheEditorDataOfTheTable) {
  RegisterNarrativeNodeTypes();
  struct Row {
    std::type_index type;
    const char* title;
    const char* category;
    const char* colour;
  };
  const Row rows[] = {
      {typeid(PuzzleStartNode), "Puzzle.Start", "", "84e8b9"},
      {typeid(UnlockAchievementNode), "Unlock Achievement", "Custom Nodes", "FFFFFF"},
  };
  for (const Row& r : rows) {
    const auto* info = engine::graph::NodeTypes::Info(r.type);
    ASSERT_NE(info, nullptr) << r.title;
    EXPECT_EQ(info->title, r.title);
    EXPECT_EQ(info->category, r.category);
    EXPECT_EQ(info->colour, r.colour);
  }
  EXPECT_NE(engine::graph::NodeTypes::Create("Roadmoor.PuzzleStartNode"), nullptr);

  const auto table = NodeLibraryTable();
  EXPECT_EQ(table.size(), 35u);
  std::set<std::string_view> types;
  for (const auto& e : table) {
    EXPECT_TRUE(types.insert(e.type).second) << e.type;
    EXPECT_FALSE(e.title.empty()) << e.type;
    EXPECT_TRUE(e.category.empty() || e.category == "Custom Nodes") << e.type;
    EXPECT_TRUE(e.colour.empty() || (e.colour.size() == 6 && e.colour.find_first_not_of("0123456789abcdefABCDEF") ==
                                                                 std::string_view::npos))
        << e.type;
  }
  EXPECT_THROW((void)NodeLibraryInfo("NoSuchNode"), std::logic_error);
}

TEST_F(NodeTest, CarNodesFindTheirCarAndMarkerByNameAtEachCall) {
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
  const Case cases[] = {
      {"", "", player.car}, {"Truck", "", truck.car}, {"Truck", "PlayerCar", player.car}, {"Ghost", "", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portValue + "/" + c.asked);
    world.log().Clear();
    carName->SetValue(c.portValue);
    EXPECT_EQ(node.GetCarController(c.asked), c.found);
    EXPECT_EQ(world.log().entries.size(), c.found ? 0u : 1u);
  }
  EXPECT_TRUE(world.log().Contains("Car controller with name 'Ghost' not found!"));

  EXPECT_EQ(CarNarrativeNode::GetSplineMarker("Start"), &start);
  EXPECT_EQ(CarNarrativeNode::GetSplineMarker(""), nullptr);
  EXPECT_EQ(CarNarrativeNode::GetSplineMarker("Nowhere"), nullptr);

  Enter(node, 3);
  EXPECT_EQ(node.inputs, std::vector<std::uint32_t>{3});
}

}  // namespace
}  // namespace Roadmoor::testing
