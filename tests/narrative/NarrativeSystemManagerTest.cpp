/*
 * Covers the path of narrative events and the hub's bookkeeping for graphs and blackboards.
 * Sending puts an event in a queue, and the next world step delivers it to the registered actions,
 * so the tests send, step and then look at a trace. Listener, invoker and graph control components
 * reach the hub through the installed ride root, and two tests run them without one. The last test
 * covers how the hub chooses among blackboards by ride name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NarrativeTestSupport.h"
#include "engine/graph/GlobalGraphBlackboard.h"
#include "narrative/ControlNarrativeGraph.h"
#include "narrative/NarrativeEventInvoker.h"
#include "narrative/NarrativeEventListener.h"

namespace Roadmoor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds the trace by reference, so the trace must outlive each delivery. Label "first" and event
// "A" give "first:A".
EventCallback Record(Trace& trace, std::string label) {
  return EventCallback([&trace, label](const std::string& name) { trace.push_back(label + ":" + name); });
}

TEST(NarrativeDrain, EventsSentByHandlersFollowThoseQueuedBeforeInTheSameFrame) {
  TestRide ride;
  Trace trace;
  ride.hub.eventSystem.RegisterAction("A", Record(trace, "first"));
  // Sends while the queue is being drained. At that moment "Unheard" and "B" are still waiting, so
  // "C" goes behind them, yet it is delivered in the same step.
  ride.hub.eventSystem.RegisterAction("A", EventCallback([&](const std::string&) { ride.Send("C"); }));
  ride.hub.eventSystem.RegisterAction("A", Record(trace, "second"));
  ride.hub.eventSystem.RegisterAction("B", Record(trace, "b"));
  ride.hub.eventSystem.RegisterAction("C", Record(trace, "c"));
  ride.Send("A");
  ride.Send("Unheard");
  ride.Send("B");
  EXPECT_THAT(trace, IsEmpty());  // sending only queues
  ride.world.Step();
  EXPECT_THAT(trace, ElementsAre("first:A", "second:A", "b:B", "c:C"));
}

TEST(NarrativeDrain, GoesOnWhileTheNarrativeHubIsPaused) {
  TestRide ride;
  Trace trace;
  int ticks = 0;
  // Serves as the contrast: this callback stops with the pause, while event delivery goes on.
  ride.updater.StartUpdating(UpdateAction([&] { ++ticks; }));
  ride.hub.eventSystem.RegisterAction("A", Record(trace, "a"));
  ride.updater.OnPause();
  ride.Send("A");
  ride.world.Step();
  EXPECT_THAT(trace, ElementsAre("a:A"));
  EXPECT_EQ(ticks, 0);
  ride.updater.OnResume();
  // One tick after resuming shows that the callback was held back during the pause and not
  // removed.
  ride.world.Step();
  EXPECT_EQ(ticks, 1);
}

struct ListenerCase {
  bool onlyListenOnce;
  // Deliveries expected for each listener over the two events sent.
  int calls;
};

TEST(NarrativeEventListener, RunsItsCallbacksPerDeliveryOrOnce) {
  for (const ListenerCase c : {ListenerCase{false, 2}, ListenerCase{true, 1}}) {
    TestRide ride;
    Trace order;
    // Runs before the listener wakes, so the event name is already set when it registers.
    const auto listen = [&](NarrativeEventListener& listener) {
      listener.eventName = "Radio.On";
      listener.onlyListenOnce = c.onlyListenOnce;
      listener.onEvent.AddListener(
          engine::Delegate<void()>([&order, &listener] { order.push_back(listener.node().name()); }));
    };
    CreateConfigured<NarrativeEventListener>(ride.world, "first", listen);
    CreateConfigured<NarrativeEventListener>(ride.world, "second", listen);
    ride.Send("Radio.On");
    ride.world.Step();
    ride.Send("Radio.On");
    ride.world.Step();
    // Two listeners with two calls each give 4 entries, and with one call each give 2.
    EXPECT_EQ(order.size(), 2u * static_cast<std::size_t>(c.calls));
    EXPECT_EQ(order.front(), "first");  // registration order
    EXPECT_EQ(order.at(1), "second");
  }
}

TEST(NarrativeEventListener, WithoutARideRootItLogsAndNeverHears) {
  // A bare world is used because TestRide would install a ride root.
  engine::testing::HeadlessWorld world;
  auto& listener = CreateConfigured<NarrativeEventListener>(world, "listener",
                                                            [](auto& l) { l.eventName = "Radio.On"; });
  world.Step();
  EXPECT_FALSE(listener.IsRegistered());
  EXPECT_EQ(world.log().Matching("[NarrativeEventListener]: couldn't register for event Radio.On").size(), 1u);
}

TEST(NarrativeEventInvoker, QueuesOnTheRideHub) {
  TestRide ride;
  Trace trace;
  ride.hub.eventSystem.RegisterAction("Lamp.Switch", Record(trace, "heard"));
  // The invoker is handed no hub. It finds the one that TestRide installed, and like a direct send
  // it only queues.
  ride.world.CreateWith<NarrativeEventInvoker>("invoker").SendNarrativeEvent("Lamp.Switch");
  EXPECT_THAT(trace, IsEmpty());
  ride.world.Step();
  EXPECT_THAT(trace, ElementsAre("heard:Lamp.Switch"));
}

TEST(ControlNarrativeGraph, RegistersItsControllerWithTheRideHubInItsFirstFrame) {
  TestRide ride;
  auto& node = ride.world.CreateNode("graph");
  auto& controller = node.AddComponent<engine::graph::GraphController>();
  controller.SetGraph(std::make_unique<engine::graph::Graph>("Ride1"));
  node.AddComponent<ControlNarrativeGraph>();
  // Added by hand before the first frame, so that the component's own registration in the step
  // comes second. The hub does not filter out duplicates.
  ride.hub.AddFlowController(&controller);
  EXPECT_EQ(ride.hub.currentGraphController.size(), 1u);
  ride.world.Step();
  ASSERT_EQ(ride.hub.currentGraphController.size(), 2u);  // the same controller stands twice
  EXPECT_EQ(ride.hub.currentGraphController[1].Get(), &controller);
  EXPECT_EQ(ride.hub.lastAddedGraphController.Get(), &controller);
  EXPECT_EQ(node.GetComponent<ControlNarrativeGraph>()->MyGraph(), controller.GetGraph());
}

TEST(ControlNarrativeGraph, WithoutARideRootRegistersNothing) {
  TestRide ride;
  // Removed after the ride is built, so the hub still exists and its list can be shown to stay
  // empty.
  RideRoot::Uninstall();
  auto& node = ride.world.CreateNode("graph");
  node.AddComponent<engine::graph::GraphController>();
  node.AddComponent<ControlNarrativeGraph>();
  ride.world.Step();
  EXPECT_TRUE(ride.hub.currentGraphController.empty());
}

TEST(RideBlackboard, ReadsTheFirstStoreHoldingTheVariableAndWritesTheFirstByName) {
  TestRide ride;
  auto store = [&](const std::string& name) -> engine::graph::GraphBlackboard& {
    return ride.world.CreateWith<engine::graph::GlobalGraphBlackboard>(name).variables;
  };
  // Holds a value under another ride's name, which must neither be read nor written while the ride
  // is "Ride1".
  auto& other = store("Ride2");
  auto& first = store("Ride1");
  auto& second = store("Ride1");
  other.SetValue<float>("CarSpeed", 99.0f);
  second.SetValue<float>("CarSpeed", 12.5f);
  second.SetValue<std::string>("currentEnvironment", "Desert");

  // The first "Ride1" store lacks the variable, so the read goes on to the second and finds 12.5.
  EXPECT_EQ(ride.hub.GetBlackboardValue<float>("CarSpeed"), 12.5f);
  EXPECT_EQ(ride.hub.GetBlackboardValue<std::string>("currentEnvironment"), "Desert");
  // A variable found in no matching store reads as the zero or empty value of its type.
  EXPECT_EQ(ride.hub.GetBlackboardValue<float>("Missing"), 0.0f);
  EXPECT_EQ(ride.hub.GetBlackboardValue<std::string>("Missing"), "");

  ride.hub.SetBlackBoardValue<int>("Drums", 3);
  // A write does not look for the variable: it goes to the first "Ride1" store, although so far
  // only the second holds "CarSpeed". From then on the first store's 20 hides the second's 12.5
  // from reads.
  ride.hub.SetBlackBoardValue<float>("CarSpeed", 20.0f);
  EXPECT_EQ(first.GetValue<int>("Drums"), 3);
  EXPECT_EQ(first.GetValue<float>("CarSpeed"), 20.0f);
  EXPECT_EQ(second.GetValue<float>("CarSpeed"), 12.5f);
  EXPECT_FALSE(other.HasVariable("Drums"));

  // The ride root's callback returns this field on each call, so the new name takes effect without
  // another install.
  ride.rideName = "NoSuchRide";  // no store of that name: nothing happens
  ride.hub.SetBlackBoardValue<float>("CarSpeed", 1.0f);
  EXPECT_EQ(ride.hub.GetBlackboardValue<float>("CarSpeed"), 0.0f);
  EXPECT_EQ(first.GetValue<float>("CarSpeed"), 20.0f);
}

}  // namespace
}  // namespace Roadmoor::testing
