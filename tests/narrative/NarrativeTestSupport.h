#pragma once
// A ride in a headless world for the narrative tests: the narrative update hub, the hub,
// and a ride root that hands the hub out, plus small nodes that record what reaches them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graph/Graph.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "narrative/nodes/UpdateNarrativeNode.h"
#include "narrative/nodes/WaitForNarrativeEventNode.h"
#include "ui/UIManager.h"

namespace Roadmoor::testing {

// Frames of a quarter second, so timeouts and waits land on whole frames.
inline constexpr engine::WorldSettings QUARTER_SECOND_FRAMES{.headlessStep = 0.25};

using Trace = std::vector<std::string>;

struct TestRide {
  explicit TestRide(engine::WorldSettings settings = {})
      : world(settings),
        updater(world.CreateWith<NarrativeSystemUpdater>("NarrativeSystemUpdater")),
        hub(world.CreateWith<NarrativeSystemManager>("NarrativeSystemManager")) {
    RideRoot::Install({[ref = engine::Ref<NarrativeSystemManager>(&hub)] { return ref.Get(); },
                       [this] { return rideName; }});
  }
  ~TestRide() { RideRoot::Uninstall(); }

  void Send(const std::string& name) { hub.eventSystem.SendEvent(name); }

  engine::testing::HeadlessWorld world;
  NarrativeSystemUpdater& updater;
  NarrativeSystemManager& hub;
  std::string rideName = "Ride1";
};

// A ride root over the test ride's hub, with its user-interface root, for nodes that show
// something on screen.
struct TestRideRoot {
  explicit TestRideRoot(TestRide& ride) {
    auto& node = ride.world.CreateNode("GameManager");
    node.SetActive(false);
    auto& live = node.AddComponent<AssetRegistrationAccess>();
    auto& integrity = node.AddComponent<AssetRegistrationAccess>();
    ui = &node.AddComponent<UIManager>();
    ui->screenTextController = &node.AddComponent<UI::UIScreenTextController>();
    auto& panel = node.AddComponent<UIPlayerChoicesController>();
    for (int slot = 0; slot < 4; ++slot)
      panel.choices.emplace_back(&ride.world.CreateNode("Choice" + std::to_string(slot), &node));
    ui->playerChoicesController = &panel;
    ui->hintTextController = &node.AddComponent<UI::UIHintTextController>();
    auto& root = node.AddComponent<GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &integrity;
    root.narrativeSystemManager = &ride.hub;
    root.uiManager = ui;
    node.SetActive(true);
    ride.world.Step();  // the ride root's start order
  }
  UIManager* ui = nullptr;
};

// Records its label each time a flow reaches "In".
class Probe : public GameGraphNode {
 public:
  Probe(Trace* trace, std::string label) : trace_(trace), label_(std::move(label)) {}

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", [this](engine::graph::FlowSignal) { trace_->push_back(label_); });
  }

 private:
  Trace* trace_;
  std::string label_;
};

// Counts its ticks from entry until it is left.
class TickCounter : public UpdateNarrativeNode {
 public:
  int ticks = 0;

 protected:
  void OnUpdate() override { ++ticks; }
};

// A component whose fields are set before it wakes, as a scene file sets them.
template <class T, class Setup>
T& CreateConfigured(engine::testing::HeadlessWorld& world, std::string name, Setup&& setup) {
  auto& node = world.CreateNode(std::move(name));
  node.SetActive(false);
  auto& component = node.AddComponent<T>();
  setup(component);
  node.SetActive(true);
  return component;
}

// Adds a node whose fields must be set before its ports are built.
template <class T, class Setup>
T& AddConfigured(engine::graph::Graph& graph, Setup&& setup) {
  auto node = std::make_unique<T>();
  setup(*node);
  return static_cast<T&>(graph.AddNode(std::move(node)));
}

inline WaitForNarrativeEventNode& AddWait(engine::graph::Graph& graph, std::vector<std::string> events,
                                          float timeout = 0, bool rememberEvent = true) {
  auto& wait = AddConfigured<WaitForNarrativeEventNode>(graph, [&](auto& node) {
    node._events = std::move(events);
    node.rememberEvent = rememberEvent;
  });
  wait.template GetValueIn<float>("Timeout")->SetValue(timeout);
  return wait;
}

// Connects an output of one node to "In" of a new probe.
inline void ProbeOutput(engine::graph::Graph& graph, engine::graph::GraphNode& node, const std::string& output,
                        Trace& trace, std::string label) {
  auto& probe = graph.AddNode<Probe>(&trace, std::move(label));
  engine::graph::Graph::Connect(*node.GetFlowOut(output), *probe.GetFlowIn("In"));
}

inline void Enter(engine::graph::GraphNode& node, const std::string& input = "In") {
  node.GetFlowIn(input)->Call(engine::graph::FlowSignal{});
}

}  // namespace Roadmoor::testing
