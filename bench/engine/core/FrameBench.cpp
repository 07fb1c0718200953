// A frame of many empty Updates (one more waiting on an inactive node to start) and of many
// routines waiting one frame, against a plain loop over std::function of the same size. Allocations per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

constexpr int COUNT = 10000;

class Empty : public engine::Component {
 protected:
  void Update() override { benchmark::ClobberMemory(); }
};

class Host : public engine::Component {};

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame();
}

// Times frames once the world has settled (every Start run), counting allocations per frame.
void MeasureSteadyFrames(benchmark::State& state, engine::World& world) {
  world.Frame();
  bench::TimeSteadySteps(state, "allocs/frame", [&world] { world.Frame(); });
  state.SetItemsProcessed(state.iterations() * COUNT);
}

void BM_FloorStdFunctionLoop(benchmark::State& state) {
  std::vector<std::function<void()>> calls(COUNT, [] { benchmark::ClobberMemory(); });
  for (auto _ : state)
    for (auto& f : calls) f();
  state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_FloorStdFunctionLoop);

void BM_FrameOfEmptyUpdates(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < COUNT; ++i) engine::Node::Create("n").AddComponent<Empty>();
  engine::Node& hidden = engine::Node::Create("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Empty>();
  MeasureSteadyFrames(state, world);
}
BENCHMARK(BM_FrameOfEmptyUpdates);

void BM_FrameOfRoutinesWaitingOneFrame(benchmark::State& state) {
  engine::World world;
  auto& host = engine::Node::Create("host").AddComponent<Host>();
  for (int i = 0; i < COUNT; ++i) host.StartRoutine(EveryFrame());
  MeasureSteadyFrames(state, world);
}
BENCHMARK(BM_FrameOfRoutinesWaitingOneFrame);

}  // namespace
