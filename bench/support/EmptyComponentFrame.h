#pragma once
// The engine's own share of a subsystem's world frame: a fresh world holding as many
// components as the subsystem's, one to a node, each with an Update that does nothing. A
// subsystem frame against it shows the subsystem's own work apart from the per-frame dispatch.
// A subsystem driven by an update hub gets the same for the hub: as many listeners that do
// nothing.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "engine/core/Delegate.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace bench {

// The live components of the current world.
inline std::size_t ComponentCount() {
  std::size_t count = 0;
  engine::World::Current().ForEachComponent([&count](const engine::Component&) { ++count; });
  return count;
}

namespace detail {
class EmptyUpdate : public engine::Component {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};
struct EmptyListener {
  void Call() { benchmark::ClobberMemory(); }
};
}  // namespace detail

// Times steady frames of a world of `count` empty components, allocations counted.
inline void TimeEmptyComponentFrames(benchmark::State& state, std::size_t count) {
  engine::World world;
  for (std::size_t i = 0; i < count; ++i) engine::Node::Create("Empty").AddComponent<detail::EmptyUpdate>();
  world.Frame();
  TimeSteadySteps(state, "allocs/frame", [&world] { world.Frame(); });
  state.counters["components"] = static_cast<double>(count);
}

// Times calls of a list of `count` listeners that do nothing, allocations counted.
inline void TimeEmptyListenerCalls(benchmark::State& state, std::size_t count) {
  std::vector<detail::EmptyListener> listeners(count);
  engine::DelegateList<void()> list;
  for (auto& l : listeners) list.Add({&l, &detail::EmptyListener::Call});
  TimeSteadySteps(state, "allocs/frame", [&list] { list.Invoke(); });
  state.counters["listeners"] = static_cast<double>(count);
}

}  // namespace bench
