/*
 * Checks the graph nodes that add, remove and request inventory items, against a progress record
 * shared with the player service and the request handler on the ride's hub. A request is entered
 * with the item already in the record; then the test either gives the item through the handler or
 * lets the time run out, and the node leaves through the matching output. Giving an item only
 * marks the request as answered, and the narrative updater's next frame fires the output. The VR
 * test also follows an item into a backpack socket.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/Socket.h"
#include "engine/xr/hands/SocketFilter.h"
#include "framework/savegame/PlayerData.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/inventory/InventoryItem.h"
#include "narrative_nodes/InventoryAddNode.h"
#include "narrative_nodes/InventoryItemToggleNode.h"
#include "narrative_nodes/InventoryRemoveNode.h"
#include "narrative_nodes/InventoryRequestNode.h"
#include "narrative_nodes/NarrativeNodeTypes.h"
#include "tests/narrative_nodes/NodeTestSupport.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_BackpackInventory.h"
#include "vr/VR_TossedItemCollector.h"

namespace Roadmoor::testing {
namespace {

using engine::graph::GraphNode;

// The ride's progress record behind the player service, the narrative update hub, and an
// item "Key1" the player can present.
class InventoryNodeTest : public NodeTest {
 public:
  // The service is given the same record the tests hold, so what a node adds or removes can be
  // read straight from record, and a test can stock the inventory before it enters a node.
  InventoryNodeTest() {
    engine::Node& services = world.CreateNode("Services");
    auto& locator = services.AddComponent<Tarnwick::Services::ServiceLocator>();
    auto& player = services.AddComponent<Tarnwick::Persistence::PlayerService>();
    player.CurrentPlayerData = record;
    locator.Register(player);
    key1->itemKey = "Key1";
  }
  // Both are static and outlive the fixture; the rig pointer would otherwise refer to a node of a
  // world that is gone.
  ~InventoryNodeTest() override {
    VR::OXR::enabled = false;
    VR::OXR_Rig::staticRig = nullptr;
  }

  // Sets the ports before the graph begins. The node is not entered yet, so a test can still
  // connect probes or change a port.
  InventoryRequestNode& Request(const std::string& key, float timeout) {
    auto& node = Add<InventoryRequestNode>();
    node.GetValueIn<std::string>("Key")->SetValue(key);
    node.GetValueIn<float>("Timeout")->SetValue(timeout);
    node.OnGraphBegin();
    return node;
  }
  // The prefix keeps apart two nodes whose outputs share their names, as in "older Timeout@1" and
  // "newer Continue@1".
  static void ProbeAll(NodeTest& test, GraphNode& node, const std::string& prefix = {}) {
    for (const auto& out : node.FlowOutputs()) {
      auto& probe = test.graph.AddNode<SignalProbe>(&test.trace, prefix + out->ID());
      engine::graph::Graph::Connect(*out, *probe.GetFlowIn("In"));
    }
  }
  IntentoryItemRequestHandler& handler() { return ride.hub->inventoryItemRequestHandler; }

  std::shared_ptr<Tarnwick::Persistence::PlayerData> record = std::make_shared<Tarnwick::Persistence::PlayerData>();
  NarrativeSystemUpdater& updater = world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater");
  std::shared_ptr<InventoryItem> key1 = std::make_shared<InventoryItem>();
};

TEST_F(InventoryNodeTest, NodesDeclareTheirPortsInOrder) {
  // Lists value inputs, then flow inputs, then flow outputs, so only the order within a kind is
  // tested, not the order between kinds.
  auto names = [](const GraphNode& node) {
    std::vector<std::string> ports;
    for (const auto& p : node.ValueInputs()) ports.push_back("value " + p->ID());
    for (const auto& p : node.FlowInputs()) ports.push_back("in " + p->ID());
    for (const auto& p : node.FlowOutputs()) ports.push_back("out " + p->ID());
    return ports;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(Add<InventoryAddNode>()), (V{"value Key", "value Interactable", "in In", "out Out"}));
  EXPECT_EQ(names(Add<InventoryRemoveNode>()), (V{"value Key", "in In", "out Out"}));
  EXPECT_EQ(names(Add<InventoryItemToggleNode>()), (V{"value Inventory Item", "value Toggle Index", "in In", "out Out"}));
  auto& request = Add<InventoryRequestNode>();
  EXPECT_EQ(names(request), (V{"value Unskippable Action", "value Key", "value Timeout", "in In", "out Timeout",
                               "out Continue", "out NotAvailable"}));
  EXPECT_EQ(request.requestAction, "Show to Driver");
  // The title comes from the registered node types, so they have to be registered before it is
  // read.
  RegisterNarrativeNodeTypes();
  EXPECT_EQ(request.Title(), "Inventory.Request") << "the registered title";
}

TEST_F(InventoryNodeTest, AddTakesTheKeyAsInteractableNameAndRemoveTakesItOut) {
  engine::Node& lighter = world.CreateNode("Lighter");
  auto& interactable = lighter.AddComponent<RegisteredInteractable>();
  world.Step();
  auto& add = Add<InventoryAddNode>();
  auto& remove = Add<InventoryRemoveNode>();
  Probe(add, "Out");
  Probe(remove, "Out");
  add.GetValueIn<std::string>("Key")->SetValue("Lighter");
  Enter(add);
  EXPECT_TRUE(record->HasInventoryItem("Lighter"));
  EXPECT_TRUE(interactable.wasAddedToInventory);
  EXPECT_FALSE(lighter.activeSelf()) << "picked up: it leaves the scene";

  remove.GetValueIn<std::string>("Key")->SetValue("Lighter");
  Enter(remove);
  // The second removal finds nothing to take but still fires "Out", which makes three entries in
  // all: one from adding and two from removing.
  Enter(remove);  // not held any more: nothing
  EXPECT_FALSE(record->HasInventoryItem("Lighter"));
  EXPECT_EQ(trace, (Trace{"Out@1", "Out@1", "Out@1"}));
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1) << "no activateable on the picked-up interactable";
}

TEST_F(InventoryNodeTest, InVRTheItemGoesIntoTheFirstFreeSocketAndIsStraightenedTwoSecondsLater) {
  using namespace engine::xr::hands;
  VR::OXR::enabled = true;
  auto& rig = world.CreateWith<VR::OXR_Rig>("Rig");
  VR::OXR_Rig::staticRig = &rig;
  engine::Node& backpackNode = world.CreateNode("Backpack", &rig.node());
  engine::Node& slots = world.CreateNode("Slots", &backpackNode);
  Socket& full = world.CreateNode("Socket0", &slots).AddComponent<Socket>();
  Socket& free = world.CreateNode("Socket1", &slots).AddComponent<Socket>();
  // Fills the first socket, so the item has to pass it over and land in "Socket1".
  full.TryGrab(world.CreateNode("Fuse").AddComponent<Grabbable>());
  auto& collector = world.CreateWith<VR_TossedItemCollector>("Collector");
  // The backpack gets its collector before it wakes, and the collector gets the backpack
  // afterwards, since each refers to the other.
  collector.backpackInventory = &engine::testing::AddBeforeWaking<VR_BackpackInventory>(
      backpackNode, [&](VR_BackpackInventory& b) { b.itemCollector = &collector; });
  EXPECT_EQ(rig.backpack.Get(), collector.backpackInventory.Get()) << "the enabled backpack is the rig's";

  engine::Node& holder = world.CreateNode("LighterHolder");
  // The holder carries the filter and the grabbable, and the named interactable is its child. The
  // socket therefore grabs the holder, while the turn and the scale are put right on the child.
  holder.AddComponent<SocketFilter>().socketType = ItemKind::Item;
  auto& grabbable = holder.AddComponent<Grabbable>();
  engine::Node& lighter = world.CreateNode("Lighter", &holder);
  lighter.AddComponent<RegisteredInteractable>();
  lighter.SetLocalEulerAngles(engine::Vector3{0.0f, 90.0f, 0.0f});
  lighter.SetLocalScale(engine::Vector3{0.3f});
  world.Step();

  auto& controller = world.CreateWith<engine::graph::GraphController>("Graph");
  auto owned = std::make_unique<engine::graph::Graph>();
  auto& add = static_cast<InventoryAddNode&>(owned->AddNode(std::make_unique<InventoryAddNode>()));
  // Ownership of the graph moves to the controller, but the nodes stay where they are on the heap,
  // so the add reference remains valid.
  controller.SetGraph(std::move(owned));
  add.GetValueIn<std::string>("Key")->SetValue("Lighter");
  Enter(add);
  EXPECT_EQ(free.GrabbedTarget(), &grabbable);
  // 1.9 seconds is just short of the two-second delay and the scale is still 0.3; another 0.2
  // makes 2.1, and both rotation and scale are reset.
  world.StepSeconds(1.9);
  EXPECT_FLOAT_EQ(lighter.localScale().x, 0.3f);
  world.StepSeconds(0.2);
  EXPECT_EQ(lighter.localRotation(), engine::QuaternionIdentity());
  EXPECT_EQ(lighter.localScale(), engine::Vector3{1.0f});
}

TEST_F(InventoryNodeTest, AnEmptyKeyIsReportedAndGoesOnWithoutActing) {
  for (GraphNode* node : std::initializer_list<GraphNode*>{&Add<InventoryAddNode>(), &Add<InventoryRemoveNode>()}) {
    world.log().Clear();
    trace.clear();
    Probe(*node, "Out");
    // The record already holds an empty entry, so a node that did act on the empty key would show:
    // removing would take the entry out and adding would change the list.
    record->inventoryContent = {""};
    Enter(*node);
    EXPECT_EQ(trace, Trace{"Out@1"});
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(world.log().Contains("\"Key\" is empty"));
    EXPECT_EQ(record->inventoryContent, std::vector<std::string>{""});
  }
}

TEST_F(InventoryNodeTest, ContinueFiresOneHubFrameAfterTheItemIsGivenWhateverTheWaitAndNotWhilePaused) {
  record->AddInventoryItem("Key1");
  auto& node = Request("Key1", 0.0f);
  ProbeAll(*this, node);
  // Set after the graph began and still passed on to the handler, so the node reads it on entry.
  node.GetValueIn<bool>("Unskippable Action")->SetValue(true);
  Enter(node, 4);
  EXPECT_EQ(node.Status(), engine::graph::NodeStatus::Running);
  EXPECT_EQ(handler().requestedItemName, "Key1");
  EXPECT_EQ(handler().requestCompletionAction, "Show to Driver");
  EXPECT_EQ(handler().requestCompletionActionLocaKey.type, Cindervale::LocaKeyType::Interaction);
  EXPECT_TRUE(handler().requestActionUnskippable);
  // Ten minutes without an item leave the trace empty.
  world.StepSeconds(600.0);  // a timeout of 0 never ends the wait
  EXPECT_TRUE(trace.empty());

  handler().ProvideItem(key1.get());
  EXPECT_TRUE(trace.empty()) << "never within the giving call";
  updater.OnPause();
  // The world keeps stepping while the narrative updater is paused. The given item is not lost:
  // "Continue" fires on the first step after the pause, with 4 hops on entry and 5 on leaving.
  world.Step(3);
  EXPECT_TRUE(trace.empty()) << "the narrative hub is paused";
  updater.OnResume();
  world.Step();
  EXPECT_EQ(trace, Trace{"Continue@5"});
  EXPECT_EQ(node.Status(), engine::graph::NodeStatus::Resting);
  world.Step(3);
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(InventoryNodeTest, AfterTheTimeoutTheRequestIsGoneAndANewRunListensAgain) {
  record->AddInventoryItem("Key1");
  auto& node = Request("Key1", 1.0f);
  ProbeAll(*this, node);
  Enter(node);
  // Two countdowns running on the same second would end it after 0.5 seconds, and the check at 0.9
  // would already find "Timeout".
  Enter(node);  // entered twice: still one countdown, not twice as fast
  world.StepSeconds(0.9);
  EXPECT_TRUE(trace.empty());
  world.StepSeconds(0.2);
  EXPECT_EQ(trace, Trace{"Timeout@1"});
  EXPECT_FALSE(handler().HasRequestPending());
  // The request was withdrawn with the timeout, so an item given now reaches nobody.
  handler().ProvideItem(key1.get());
  world.Step(3);
  EXPECT_EQ(trace, Trace{"Timeout@1"});

  // A later run without a countdown hears the player although the last one timed out.
  node.GetValueIn<float>("Timeout")->SetValue(0.0f);
  Enter(node);
  handler().ProvideItem(key1.get());
  world.Step();
  EXPECT_EQ(trace, (Trace{"Timeout@1", "Continue@1"}));
}

TEST_F(InventoryNodeTest, TheOlderNodesTimeoutLeavesTheNewerRequestAlive) {
  record->AddInventoryItem("Key1");
  auto& older = Request("Key1", 0.5f);
  auto& newer = Request("Key1", 5.0f);
  ProbeAll(*this, older, "older ");
  ProbeAll(*this, newer, "newer ");
  // The handler holds one request at a time, so the newer one takes the place of the older. When
  // the older node times out at 0.5 seconds, it must not withdraw a request that is no longer its
  // own.
  Enter(older);
  Enter(newer);
  world.StepSeconds(0.6);
  EXPECT_EQ(trace, Trace{"older Timeout@1"});
  EXPECT_TRUE(handler().HasRequestPending());
  handler().ProvideItem(key1.get());
  world.Step();
  EXPECT_EQ(trace, (Trace{"older Timeout@1", "newer Continue@1"}));
  // Reaches 5.6 seconds in all, past the newer node's limit of 5, so a countdown left running
  // would add a third entry.
  world.StepSeconds(5.0);
  EXPECT_EQ(trace.size(), 2u) << "the given item ended the newer countdown";
}

TEST_F(InventoryNodeTest, AMissingItemTakesNotAvailableOrElseContinuesAtOnce) {
  // The record is empty here. With "NotAvailable" unconnected, the node logs the missing item and
  // takes "Continue" inside the entering call, so a story that needs the item does not get stuck.
  auto& unconnected = Request("Key1", 0.0f);
  Probe(unconnected, "Continue");
  Probe(unconnected, "Timeout");
  Enter(unconnected);
  EXPECT_EQ(trace, Trace{"Continue@1"}) << "within In";
  EXPECT_TRUE(world.log().Contains(
      "Inventory item 'Key1' requested but not available in inventory. FailPort is not connected! Assuming "
      "providing item is critical, calling Continue out port."));
  EXPECT_FALSE(handler().HasRequestPending());

  trace.clear();
  // With "NotAvailable" connected, the same missing item leaves through that output and "Continue"
  // stays silent.
  auto& connected = Request("Key1", 0.0f);
  ProbeAll(*this, connected);
  Enter(connected);
  EXPECT_EQ(trace, Trace{"NotAvailable@1"});
}

TEST_F(InventoryNodeTest, ATimeoutThatIsNotANumberIsReportedAndWaitsForTheItem) {
  record->AddInventoryItem("Key1");
  // Comparisons with NaN are false, so a countdown could not be tested against it. The node logs
  // one error and waits without a limit, as it does for 0.
  auto& node = Request("Key1", std::numeric_limits<float>::quiet_NaN());
  ProbeAll(*this, node);
  Enter(node);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  world.StepSeconds(30.0);
  EXPECT_TRUE(trace.empty());
  handler().ProvideItem(key1.get());
  world.Step();
  EXPECT_EQ(trace, Trace{"Continue@1"});
}

}  // namespace
}  // namespace Roadmoor::testing
