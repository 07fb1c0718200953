// Hub passes over many subscribers and a narrative-sized event drain, each against a plain
// loop over std::vector<std::function> of the same callbacks in the same binary; the drain
// also against the same loop finding each event's callbacks by name. Heap allocations per
// iteration are reported as a counter.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "framework/events/NarrativeEventSystem.h"
#include "framework/updates/Hubs.h"

namespace {

constexpr int SUBSCRIBERS = 10000;
constexpr int EVENTS = 1000;
constexpr int HANDLERS = 10;

struct Subscriber {
  int calls = 0;
  void Tick() {
    ++calls;
    benchmark::DoNotOptimize(calls);
  }
  void Handle(const std::string& evt) {
    calls += static_cast<int>(evt.size());
    benchmark::DoNotOptimize(calls);
  }
};

void Report(benchmark::State& state, int callsPerIteration) {
  state.counters["per call"] = benchmark::Counter(
      callsPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<std::string> EventNames() {
  std::vector<std::string> names;
  for (int i = 0; i < EVENTS; ++i) names.push_back("Interactable" + std::to_string(i) + ".Use");
  return names;
}

// ----- floors -----

void BM_FloorFunctionLoop(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<Subscriber> subscribers(static_cast<std::size_t>(count));
  std::vector<std::function<void()>> calls;
  for (auto& s : subscribers) calls.emplace_back([&s] { s.Tick(); });
  bench::TimeSteadySteps(state, "allocs/iter", [&] {
    for (auto& f : calls) f();
  });
  Report(state, count);
}
BENCHMARK(BM_FloorFunctionLoop)->Arg(SUBSCRIBERS);

// The drain's plain floor: each event's ten callbacks called in a plain loop.
void BM_FloorDrainLoop(benchmark::State& state) {
  const auto names = EventNames();
  std::vector<Subscriber> handlers(HANDLERS);
  std::vector<std::function<void(const std::string&)>> calls;
  for (auto& h : handlers) calls.emplace_back([&h](const std::string& evt) { h.Handle(evt); });
  bench::TimeSteadySteps(state, "allocs/iter", [&] {
    for (const auto& name : names)
      for (auto& f : calls) f(name);
  });
  Report(state, EVENTS * HANDLERS);
}
BENCHMARK(BM_FloorDrainLoop);

// The same, with each event's callbacks found by its name as a sender's event must be.
void BM_FloorDrainLookup(benchmark::State& state) {
  const auto names = EventNames();
  std::vector<Subscriber> handlers(HANDLERS);
  std::unordered_map<std::string, std::vector<std::function<void(const std::string&)>>> byName;
  for (const auto& name : names)
    for (auto& h : handlers) byName[name].emplace_back([&h](const std::string& evt) { h.Handle(evt); });
  bench::TimeSteadySteps(state, "allocs/iter", [&] {
    for (const auto& name : names) {
      const auto& entry = *byName.find(name);
      for (auto& f : entry.second) f(entry.first);
    }
  });
  Report(state, EVENTS * HANDLERS);
}
BENCHMARK(BM_FloorDrainLookup);

// ----- the hubs -----

// One frame of a world whose only component is the hub.
struct HubWorld {
  engine::World world;
  Roadmoor::UpdateManager& hub = engine::Node::Create("hub").AddComponent<Roadmoor::UpdateManager>();
  std::vector<Subscriber> subscribers = std::vector<Subscriber>(SUBSCRIBERS);

  HubWorld() {
    for (auto& s : subscribers) hub.onUpdate += Roadmoor::UpdateAction(&s, &Subscriber::Tick);
    world.Frame();
  }
};

void BM_HubPassNoChange(benchmark::State& state) {
  HubWorld w;
  bench::TimeSteadySteps(state, "allocs/iter", [&] { w.world.Frame(); });
  Report(state, SUBSCRIBERS);
}
BENCHMARK(BM_HubPassNoChange);

// Between passes one subscriber leaves (moving through the list) and one joins at the end.
void BM_HubPassOneAddOneRemove(benchmark::State& state) {
  HubWorld w;
  std::size_t next = 0;
  bench::TimeSteadySteps(state, "allocs/iter", [&] {
    const Roadmoor::UpdateAction leaving(&w.subscribers[next], &Subscriber::Tick);
    next = (next + 7919) % SUBSCRIBERS;
    w.hub.onUpdate -= leaving;
    w.hub.onUpdate += leaving;
    w.world.Frame();
  });
  Report(state, SUBSCRIBERS);
}
BENCHMARK(BM_HubPassOneAddOneRemove);

// A frame's worth of narrative events, each with ten handlers, sent and drained.
void BM_NarrativeDrain(benchmark::State& state) {
  Roadmoor::NarrativeEventSystem events;
  const auto names = EventNames();
  std::vector<Subscriber> handlers(HANDLERS);
  for (const auto& name : names)
    for (auto& h : handlers) events.RegisterAction(name, Roadmoor::EventCallback(&h, &Subscriber::Handle));
  bench::TimeSteadySteps(state, "allocs/iter", [&] {
    for (const auto& name : names) events.SendEvent(name);
    events.ProcessEvents();
  });
  Report(state, EVENTS * HANDLERS);
}
BENCHMARK(BM_NarrativeDrain);

}  // namespace
