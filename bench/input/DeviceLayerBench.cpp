// The devices layer's per-frame work on a touch platform while nobody touches the screen
// (UpdateState asks the catalogue whether any of the 22 actions of its five main groups is
// held), and an input-mode switch (45 actions enabled or disabled), each against a plain
// loop reading as many bools from a std::vector in the same binary. Heap allocations per
// iteration are reported as a counter.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "input/InputService.h"
#include "input/devices/InputMiddleware_Devices.h"
#include "input/devices/RoadmoorPlayerActions_Devices.h"

namespace {

using namespace Roadmoor;

constexpr std::size_t kFrameActions = 22;   // look-around, player choice, menu, navigation, look-at
constexpr std::size_t kSwitchEnables = 45;  // those, the cheats and xboxLogin

// The devices pair on TouchGamepad, started as the input service starts it.
struct TouchPair {
  TouchPair() {
    layer.StartRoutine(layer.Init());
    service.platformSupport.Init(GameInputPlatform::TouchGamepad);
    service._gameInputPlatform = GameInputPlatform::TouchGamepad;
    service.SetInputMiddleware(&layer);
    actions.Init(service);
    actions.SetupBindings();
    layer.EnableNavigation(false);
    actions.SetGameInputMode(GameInputMode::Gameplay);
    for (int i = 0; i < 4; ++i) layer.UpdateState();  // past the touch cool-down
  }
  engine::World world;
  InputService& service = engine::Node::Create("InputService").AddComponent<InputService>();
  InputMiddleware_Devices& layer =
      engine::Node::Create("InputMiddleware").AddComponent<InputMiddleware_Devices>();
  RoadmoorPlayerActions_Devices& actions =
      engine::Node::Create("PlayerActions").AddComponent<RoadmoorPlayerActions_Devices>();
};

void Report(benchmark::State& state, std::size_t allocationsBefore) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                         static_cast<double>(state.iterations()));
}

void FloorBools(benchmark::State& state, std::size_t count) {
  std::vector<bool> held(count, false);
  const auto before = bench::AllocationCount();
  for (auto _ : state)
    for (bool b : held) benchmark::DoNotOptimize(b);
  Report(state, before);
}

void BM_FloorFrameBoolReads(benchmark::State& state) { FloorBools(state, kFrameActions); }
BENCHMARK(BM_FloorFrameBoolReads);

void BM_TouchPlatformFrameWithoutTouch(benchmark::State& state) {
  TouchPair pair;
  const auto before = bench::AllocationCount();
  for (auto _ : state) {
    pair.layer.UpdateState();
    benchmark::DoNotOptimize(pair.layer.isUsingOtherDeviceInput);
  }
  Report(state, before);
}
BENCHMARK(BM_TouchPlatformFrameWithoutTouch);

void BM_FloorSwitchBoolReads(benchmark::State& state) { FloorBools(state, kSwitchEnables); }
BENCHMARK(BM_FloorSwitchBoolReads);

void BM_InputModeSwitch(benchmark::State& state) {
  TouchPair pair;
  bool menu = false;
  const auto before = bench::AllocationCount();
  for (auto _ : state) {
    pair.actions.SetGameInputMode(menu ? GameInputMode::Menu : GameInputMode::Gameplay);
    menu = !menu;
  }
  Report(state, before);
}
BENCHMARK(BM_InputModeSwitch);

}  // namespace
