// Six ride locks in a frame where nothing changes: no event, no tint, no allocation. The
// floor compares the same six counts in a plain loop.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/savegame/PlayerService.h"
#include "framework/savegame/SaveGameMetaData.h"
#include "framework/services/ServiceLocator.h"
#include "ui/mainmenu/ReplayRideLock.h"

namespace {

// Measures what six ride locks cost per frame once their state has settled. The scene registers a
// player service holding save metadata and an unlocked count of 2, then creates the locks, and the
// timed step calls Update on each one directly instead of stepping the world. The plain-loop
// benchmark works on local arrays with the same ride numbers and the same count.
constexpr int LOCKS = 6;

// The using-declaration makes Update public here whatever its access in the base, so the timed
// lambda can call it.
struct SteppedLock : Roadmoor::ReplayRideLock {
  using ReplayRideLock::Update;
};

void BM_SteadyRideLocks(benchmark::State& state) {
  engine::testing::HeadlessWorld world;
  engine::Node& services = world.CreateNode("Services");
  services.AddComponent<Tarnwick::Services::ServiceLocator>();
  auto& player = services.AddComponent<Tarnwick::Persistence::PlayerService>();
  Tarnwick::Services::ServiceLocator::Instance()->Register(player);
  player.RunTimeSaveGameData().saveMetaData = std::make_shared<Tarnwick::Persistence::SaveGameMetaData>();
  player.SetUnlockedRides(2);
  std::array<SteppedLock*, LOCKS> locks{};
  for (int k = 0; k < LOCKS; ++k) {
    locks[static_cast<std::size_t>(k)] = &world.CreateWith<SteppedLock>("Ride");
    locks[static_cast<std::size_t>(k)]->rideNum = k + 1;
  }
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (SteppedLock* lock : locks) lock->Update();
  });
  state.SetItemsProcessed(state.iterations() * LOCKS);
}

void BM_FloorSixCountComparisons(benchmark::State& state) {
  std::array<int, LOCKS> rideNums{1, 2, 3, 4, 5, 6};
  std::array<bool, LOCKS> locked{};
  int unlocked = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(unlocked);
    for (std::size_t k = 0; k < LOCKS; ++k) {
      // With 2 unlocked, rides 1 and 2 give false and rides 3 to 6 give true. The first iteration
      // therefore writes four flags; locked outlives the iteration, so later ones only compare.
      const bool now = unlocked < rideNums[k];
      if (now != locked[k]) locked[k] = now;
    }
    benchmark::DoNotOptimize(locked);
  }
  state.SetItemsProcessed(state.iterations() * LOCKS);
}

BENCHMARK(BM_SteadyRideLocks);
BENCHMARK(BM_FloorSixCountComparisons);

}  // namespace
