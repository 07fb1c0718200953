/*
 * Loads the test ride's graph from the content directory and runs it inside a headless world.
 * Events sent through the hub are delivered on the next step, and their effect is read back from
 * the graph's blackboard.
 */
#include <gtest/gtest.h>

#include "NarrativeTestSupport.h"
#include "engine/data/Content.h"
#include "engine/graph/GraphController.h"
#include "engine/graph/GraphLoader.h"
#include "engine/graph/NodeTypes.h"
#include "narrative/ControlNarrativeGraph.h"
#include "narrative/NarrativeTypes.h"

namespace Roadmoor::testing {
namespace {

// The test ride's graph file, run by a controller as a ride scene runs it.
TEST(NarrativeTestRide, NarrativeEventsReachTheWaitAndTheListener) {
  // Both registrations come before the controller wakes, so the node types are known by the time
  // the graph file is loaded.
  engine::graph::NodeTypes::RegisterGraphTypes();
  RegisterNarrativeTypes();
  TestRide ride;
  engine::Content content(ride.world.world(), ROADMOOR_CONTENT_DIR);
  auto& controller = CreateConfigured<engine::graph::GraphController>(
      ride.world, "NarrativeGraph", [](auto& c) { c.graphFile = "Graphs/NarrativeTestRide.json"; });
  controller.node().AddComponent<ControlNarrativeGraph>();
  // The first frame also lets the control component register the controller with the hub, which is
  // checked below.
  ride.world.Step();
  ASSERT_NE(controller.GetGraph(), nullptr);
  EXPECT_TRUE(controller.IsRunning());
  ASSERT_EQ(ride.hub.lastAddedGraphController.Get(), &controller);
  EXPECT_EQ(ride.world.log().Count(engine::LogLevel::Error), 0);

  auto& store = controller.Blackboard();
  ride.Send("Window.Open");
  ride.world.Step();
  EXPECT_TRUE(store.GetValue<bool>("windowOpened"));
  // Still empty after the first event, so the listener reacts to its own event only.
  EXPECT_EQ(store.GetValue<std::string>("heardEvent"), "");
  ride.Send("Radio.TurnOn");
  ride.world.Step();
  EXPECT_EQ(store.GetValue<std::string>("heardEvent"), "Radio.TurnOn");
}

}  // namespace
}  // namespace Roadmoor::testing
