// A ride frame with 500 event waits waiting at once and 1,000 narrative events delivered to
// them (each wait hears its event twice a frame: the first leaves it, its output enters it
// again, the second leaves it once more), against a floor of the same ticks and deliveries
// as plain std::function calls found in a hash map, in the same binary. Reported per frame
// (the iteration), per delivered event, and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/graph/Graph.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "narrative/nodes/WaitForNarrativeEventNode.h"

namespace {

constexpr int WAITS = 500;
constexpr int EVENTS = 1000;

std::string EventName(int i) { return "Wait." + std::to_string(i); }

void Report(benchmark::State& state) {
  state.counters["per event"] =
      benchmark::Counter(EVENTS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: the same 500 ticks and 1,000 deliveries as std::function calls.
void BM_PlainFunctionFloor(benchmark::State& state) {
  int work = 0;
  std::vector<std::function<void()>> ticks(WAITS, [&work] { benchmark::DoNotOptimize(++work); });
  std::unordered_map<std::string, std::function<void(const std::string&)>> handlers;
  for (int i = 0; i < WAITS; ++i)
    handlers.emplace(EventName(i), [&work](const std::string& name) { benchmark::DoNotOptimize(work += name.size()); });
  std::vector<std::string> names;
  for (int i = 0; i < EVENTS; ++i) names.push_back(EventName(i % WAITS));
  std::vector<const std::string*> queue;
  queue.reserve(EVENTS);

  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (const auto& tick : ticks) tick();
    for (const auto& name : names) queue.push_back(&name);
    for (const auto* name : queue) handlers.find(*name)->second(*name);
    queue.clear();
  });
  Report(state);
}
BENCHMARK(BM_PlainFunctionFloor);

void BM_EventWaitFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  world.CreateWith<Roadmoor::NarrativeSystemUpdater>("NarrativeSystemUpdater");
  auto& hub = world.CreateWith<Roadmoor::NarrativeSystemManager>("NarrativeSystemManager");
  Roadmoor::RideRoot::Install({[&hub] { return &hub; }, [] { return std::string("Ride1"); }});

  engine::graph::Graph graph("Ride1");
  std::vector<Roadmoor::WaitForNarrativeEventNode*> waits;
  for (int i = 0; i < WAITS; ++i) {
    auto node = std::make_unique<Roadmoor::WaitForNarrativeEventNode>();
    node->_events = {EventName(i)};
    auto& wait = static_cast<Roadmoor::WaitForNarrativeEventNode&>(graph.AddNode(std::move(node)));
    engine::graph::Graph::Connect(*wait.GetFlowOut(EventName(i)), *wait.GetFlowIn("In"));  // waits again
    waits.push_back(&wait);
  }
  graph.Begin();
  for (auto* wait : waits) wait->GetFlowIn("In")->Call({});
  std::vector<std::string> names;
  for (int i = 0; i < EVENTS; ++i) names.push_back(EventName(i % WAITS));
  world.Step(2);

  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (const auto& name : names) hub.eventSystem.SendEvent(name);
    world.Step();
  });
  Report(state);
  Roadmoor::RideRoot::Uninstall();
}
BENCHMARK(BM_EventWaitFrame);

}  // namespace
