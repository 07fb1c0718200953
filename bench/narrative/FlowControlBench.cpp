// A ride frame with 200 "Wait Time" and 100 "Flow Selector" nodes ticking, each counting
// down and offering an interruption point that no sub-sequence takes, against a floor of
// the same countdowns and offers made by a plain loop over the hub, in the same binary.
// Reported per frame (the iteration), per node, and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Time.h"
#include "engine/graph/Graph.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "narrative/nodes/FlowSelectorNarrativeNode.h"
#include "narrative/nodes/WaitSpecificTimeNarrativeNode.h"

namespace {

constexpr int WAIT_TIMES = 200;
constexpr int SELECTORS = 100;
constexpr float FOREVER = 1e9f;

void Report(benchmark::State& state) {
  state.counters["per node"] = benchmark::Counter(WAIT_TIMES + SELECTORS,
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

struct Ride {
  Ride() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::NarrativeSystemUpdater>("NarrativeSystemUpdater");
    hub = &world.CreateWith<Roadmoor::NarrativeSystemManager>("NarrativeSystemManager");
    Roadmoor::RideRoot::Install({[this] { return hub; }, [] { return std::string("Ride1"); }});
  }
  ~Ride() { Roadmoor::RideRoot::Uninstall(); }

  engine::testing::HeadlessWorld world;
  Roadmoor::NarrativeSystemManager* hub = nullptr;
};

// The floor: the same countdowns and offers, one plain loop.
void BM_PlainCountdownFloor(benchmark::State& state) {
  Ride ride;
  struct Countdown {
    float left = FOREVER;
    void Resume() {}
  };
  std::vector<Countdown> countdowns(WAIT_TIMES + SELECTORS);
  auto& handler = ride.hub->interruptionHandler;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    const float dt = engine::Time::deltaTime();
    for (auto& countdown : countdowns) {
      countdown.left -= dt;
      benchmark::DoNotOptimize(
          handler.OfferInterruptionPoint(Roadmoor::NarrativeInterruptionHandler::ResumeCallback(&countdown, &Countdown::Resume)));
    }
  });
  Report(state);
}
BENCHMARK(BM_PlainCountdownFloor);

void BM_FlowControlFrame(benchmark::State& state) {
  Ride ride;
  engine::graph::Graph graph("Ride1");
  std::vector<engine::graph::GraphNode*> nodes;
  for (int i = 0; i < WAIT_TIMES; ++i) {
    auto& wait = graph.AddNode<Roadmoor::WaitSpecificTimeNarrativeNode>();
    wait.GetValueIn<float>("Wait Time")->SetValue(FOREVER);
    nodes.push_back(&wait);
  }
  for (int i = 0; i < SELECTORS; ++i) {
    auto& selector = graph.AddNode<Roadmoor::FlowSelectorNarrativeNode>();
    selector.GetValueIn<float>("Timeout")->SetValue(FOREVER);
    nodes.push_back(&selector);
  }
  graph.Begin();
  for (auto* node : nodes) node->GetFlowIn("In")->Call({});
  ride.world.Step(2);

  bench::TimeSteadySteps(state, "allocs/frame", [&] { ride.world.Step(); });
  Report(state);
}
BENCHMARK(BM_FlowControlFrame);

}  // namespace
