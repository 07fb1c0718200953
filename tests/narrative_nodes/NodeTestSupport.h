#pragma once
// A ride root with its registry, narrative hub and general hub (the car tests' ride), the
// puzzle controller, and a graph whose probes record what reaches them.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/graph/Graph.h"
#include "narrative/nodes/GameGraphNode.h"
#include "puzzles/PuzzleSystemController.h"
#include "tests/ride/CarTestSupport.h"

namespace Roadmoor::testing {

// Records "<label>" and the hops of the signal each time a flow reaches "In", and runs a
// check of its own there.
class SignalProbe : public GameGraphNode {
 public:
  SignalProbe(Trace* trace, std::string label, std::function<void()> onFlow = {})
      : trace_(trace), label_(std::move(label)), onFlow_(std::move(onFlow)) {}

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", [this](engine::graph::FlowSignal signal) {
      trace_->push_back(label_ + "@" + std::to_string(signal.hops));
      if (onFlow_) onFlow_();
    });
  }

 private:
  Trace* trace_;
  std::string label_;
  std::function<void()> onFlow_;
};

class NodeTest : public ::testing::Test {
 public:
  template <class T, class Setup>
  T& Add(Setup&& setup) {
    auto node = std::make_unique<T>();
    setup(*node);
    return static_cast<T&>(graph.AddNode(std::move(node)));
  }
  template <class T>
  T& Add() {
    return Add<T>([](T&) {});
  }
  void Probe(engine::graph::GraphNode& node, const std::string& output, std::function<void()> onFlow = {}) {
    auto& probe = graph.AddNode<SignalProbe>(&trace, output, std::move(onFlow));
    engine::graph::Graph::Connect(*node.GetFlowOut(output), *probe.GetFlowIn("In"));
  }
  static void Enter(engine::graph::GraphNode& node, std::uint32_t hops = 0) {
    node.GetFlowIn("In")->Call(engine::graph::FlowSignal{hops});
  }

  engine::testing::HeadlessWorld world;
  CarRide ride{world};
  PuzzleSystemController& controller = world.CreateWith<PuzzleSystemController>("PuzzleSystemController");
  engine::graph::Graph graph;
  Trace trace;
};

}  // namespace Roadmoor::testing
