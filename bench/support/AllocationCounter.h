#pragma once
// Counts heap allocations made by the program it is linked into (every replaceable form of global
// operator new is replaced in AllocationCounter.cpp), so a benchmark can report allocations per
// iteration and a test can show a step makes none.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace bench {

std::size_t AllocationCount();

// Runs `step` once untimed (the warm-up: first calls fill caches and give every list its
// room), then times it, reporting heap allocations per timed step as the counter `name`.
template <class Step>
void TimeSteadySteps(benchmark::State& state, const std::string& name, Step&& step) {
  step();
  const std::size_t before = AllocationCount();
  for (auto _ : state) step();
  state.counters[name] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                            static_cast<double>(state.iterations()));
}

}  // namespace bench
