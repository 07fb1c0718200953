// A quiet frame of player input on the gamepad-and-touch library's wrappers: the device poll
// (with the library's update behind it) and the three press queries of every catalogue
// action, against a plain loop reading as many bools from a std::vector in the same binary.
// Heap allocations per iteration are reported as a counter.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedDevice.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/devices/PlayerActionSet_Devices.h"
#include "input/testing/UnboundPlayerActions.h"

namespace {

using Roadmoor::IPlayerAction;
using Roadmoor::RoadmoorPlayerActions;

// Every button of the catalogue made in the library under its display name, bound to a key
// and a gamepad button as a shipped binding table would; the two-axis actions from their
// four directions.
class BenchPlayerActions : public Roadmoor::testing::UnboundPlayerActions {
 public:
  BenchPlayerActions() {
    masterActionSet = set;
    set->Init();
    CreateActions();
  }

  std::vector<IPlayerAction*> All() const {
    std::vector<IPlayerAction*> all;
    for (const auto& e : ButtonActionTable()) all.push_back((this->*e.field).get());
    for (const auto& e : TwoAxisActionTable()) all.push_back((this->*e.field).get());
    return all;
  }

 protected:
  void CreateActions() override {
    using Roadmoor::PlayerAction_Devices;
    using Roadmoor::PlayerActionSet_Devices;
    for (const auto& e : ButtonActionTable()) {
      auto action = set->CreatePlayerAction(std::string(e.displayName));
      PlayerActionSet_Devices::AddBindings(action.get(),
                                           std::vector{engine::KeyCode::Return, engine::KeyCode::A});
      PlayerActionSet_Devices::AddBindings(action.get(), std::vector{engine::GamepadControl::Action1});
      this->*e.field = action;
    }
    for (const auto& e : TwoAxisActionTable()) {
      std::shared_ptr<PlayerAction_Devices> d[4];
      for (int i = 0; i < 4; ++i)
        d[i] = e.directions[i] ? std::dynamic_pointer_cast<PlayerAction_Devices>(this->*e.directions[i])
                               : set->CreatePlayerAction(std::string(e.ownDirectionNames[i]));
      this->*e.field = set->CreatePlayerActionTwoAxis(*d[0], *d[1], *d[2], *d[3]);
    }
  }

 private:
  std::shared_ptr<Roadmoor::PlayerActionSet_Devices> set =
      std::make_shared<Roadmoor::PlayerActionSet_Devices>();
};

void Report(benchmark::State& state, std::size_t allocationsBefore, std::size_t actions) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                         static_cast<double>(state.iterations()));
  state.counters["per action"] =
      benchmark::Counter(static_cast<double>(actions),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FloorBoolVectorReads(benchmark::State& state) {
  engine::World world;
  const std::size_t count = BenchPlayerActions().All().size();
  std::vector<std::array<bool, 3>> states(count, {false, false, false});
  const auto before = bench::AllocationCount();
  for (auto _ : state)
    for (const auto& s : states)
      for (bool b : s) benchmark::DoNotOptimize(b);
  Report(state, before, count);
}
BENCHMARK(BM_FloorBoolVectorReads);

void BM_QuietFramePollAndPressQueries(benchmark::State& state) {
  engine::World world;
  auto& actions = engine::Node::Create("actions").AddComponent<BenchPlayerActions>();
  const std::vector<IPlayerAction*> all = actions.All();
  engine::ScriptedDevice& device = engine::ScriptedDevice::ForCurrentWorld();
  device.Press(engine::KeyCode::Return);  // one press settles before the quiet frames
  for (int i = 0; i < 3; ++i) device.Poll();
  const auto before = bench::AllocationCount();
  for (auto _ : state) {
    device.Poll();
    for (IPlayerAction* a : all) {
      benchmark::DoNotOptimize(a->WasPressed());
      benchmark::DoNotOptimize(a->IsPressed());
      benchmark::DoNotOptimize(a->WasReleased());
    }
  }
  Report(state, before, all.size());
}
BENCHMARK(BM_QuietFramePollAndPressQueries);

// The two halves of the frame above, to see where its time goes.
void BM_QuietPollOnly(benchmark::State& state) {
  engine::World world;
  auto& actions = engine::Node::Create("actions").AddComponent<BenchPlayerActions>();
  const std::size_t count = actions.All().size();
  engine::ScriptedDevice& device = engine::ScriptedDevice::ForCurrentWorld();
  const auto before = bench::AllocationCount();
  for (auto _ : state) device.Poll();
  Report(state, before, count);
}
BENCHMARK(BM_QuietPollOnly);

void BM_PressQueriesOnly(benchmark::State& state) {
  engine::World world;
  auto& actions = engine::Node::Create("actions").AddComponent<BenchPlayerActions>();
  const std::vector<IPlayerAction*> all = actions.All();
  const auto before = bench::AllocationCount();
  for (auto _ : state)
    for (IPlayerAction* a : all) {
      benchmark::DoNotOptimize(a->WasPressed());
      benchmark::DoNotOptimize(a->IsPressed());
      benchmark::DoNotOptimize(a->WasReleased());
    }
  Report(state, before, all.size());
}
BENCHMARK(BM_PressQueriesOnly);

}  // namespace
