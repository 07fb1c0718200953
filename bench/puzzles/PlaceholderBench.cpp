// A placeholder puzzle counting down with its overlay on the stack: the puzzle's step as the
// general hub runs it each frame (countdown, "F1" time label) and a whole headless frame of
// that ride (and of the same ride with the puzzle idle), against the floor: formatting the
// same value with one decimal into a reused buffer. Figures are per frame; "allocs" counts
// heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/updates/Hubs.h"
#include "interaction/AssetRegistrationAccess.h"
#include "interaction/SceneObjectRegistry.h"
#include "puzzles/PlaceholderPuzzleSystem.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "puzzles/PuzzleSystemController.h"
#include "ui/UIManager.h"

namespace {

using namespace Roadmoor;

// The registry's pause manager slot, left empty.
struct NoPauseManager : engine::Component {
  enum class PauseMode { All };
  void RegisterPausable(IPausable*, PauseMode) {}
  void UnregisterPausable(IPausable*, PauseMode) {}
};

struct Ride {
  explicit Ride(bool startPuzzle = true) {
    engine::Log::SetStderrEnabled(false);
    auto& root = world.CreateNode("GameManager");
    SceneObjectRegistry::Init<NoPauseManager>(nullptr, &root.AddComponent<AssetRegistrationAccess>(),
                                              &root.AddComponent<AssetRegistrationAccess>());
    world.CreateWith<UpdateManager>("UpdateManager");
    auto& ui = world.CreateWith<UIManager>("UI");
    auto& screen = world.CreateNode("PuzzleOverlay");
    screen.SetActive(false);
    overlay = &screen.AddComponent<PuzzlePlaceholderUI>();
    overlay->txtTitle = &world.CreateWith<engine::Text>("Title");
    overlay->txtDescription = &world.CreateWith<engine::Text>("Description");
    overlay->txtTime = &world.CreateWith<engine::Text>("Time");
    overlay->btnSolve = &world.CreateWith<engine::Button>("Solve");
    ui.puzzlePlaceholderUI = overlay;
    ui.Init();
    auto& controller = world.CreateWith<PuzzleSystemController>("PuzzleSystemController");
    controller.placeholderUI = overlay;
    puzzle = &world.CreateWith<PlaceholderPuzzleSystem>("FuseBox");
    puzzle->secondsToSolve = 100000;  // counts down for the whole run
    if (startPuzzle) (void)controller.TryStartPuzzle("FuseBox", {});
    world.Step(2);
  }

  engine::testing::HeadlessWorld world;
  PuzzlePlaceholderUI* overlay = nullptr;
  PlaceholderPuzzleSystem* puzzle = nullptr;
};

void BM_PlaceholderStep(benchmark::State& state) {
  Ride ride;
  bench::TimeSteadySteps(state, "allocs", [&] { ride.puzzle->OnUpdate(); });
  benchmark::DoNotOptimize(ride.overlay->txtTime->text().data());
}
BENCHMARK(BM_PlaceholderStep);

void BM_PlaceholderFrame(benchmark::State& state) {
  Ride ride;
  bench::TimeSteadySteps(state, "allocs", [&] { ride.world.Step(); });
  benchmark::DoNotOptimize(ride.overlay->txtTime->text().data());
}
BENCHMARK(BM_PlaceholderFrame);

// The same ride with the puzzle idle: what a frame costs without it.
void BM_IdleRideFrame(benchmark::State& state) {
  Ride ride(false);
  bench::TimeSteadySteps(state, "allocs", [&] { ride.world.Step(); });
}
BENCHMARK(BM_IdleRideFrame);

// The floor: the same countdown value with one decimal into one reused buffer.
void BM_FormatF1Floor(benchmark::State& state) {
  std::string buffer;
  float timer = 100000;
  bench::TimeSteadySteps(state, "allocs", [&] {
    timer -= 1.0f / 72;
    buffer.clear();
    fmt::format_to(std::back_inserter(buffer), "{:.1f}", std::round(static_cast<double>(timer) * 10.0) / 10.0);
    benchmark::DoNotOptimize(buffer.data());
  });
}
BENCHMARK(BM_FormatF1Floor);

}  // namespace
