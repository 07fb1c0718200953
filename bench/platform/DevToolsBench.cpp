// The developer tools' costs a running game pays: 1,000 plain log lines with the log
// console's listener attached, against the same lines with a sink that does nothing (the
// floor; the goal is at most 1.5 times it); and a steady frame with the frame-rate counter
// (its whole number unchanged), the statistics overlay switch and the console set-up, with
// heap allocations per frame (the goal is none).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Text.h"
#include "framework/updates/Hubs.h"
#include "platform/DebugSetUpDebugConsole.h"
#include "platform/DebugToggleStatsOverlayState.h"
#include "platform/FrameRateCounter.h"

namespace {

constexpr int kLines = 1000;

struct NullSink final : engine::LogSink {
  void Write(const engine::LogEntry&) override {}
};

void WriteLines() {
  for (int i = 0; i < kLines; ++i) engine::Log::Info("A plain line of the ride's log");
}

struct ConsoleScene {
  ConsoleScene() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
    engine::Node& console = world.CreateNode("Console");
    auto& setup = world.CreateWith<Roadmoor::DebugSetUpDebugConsole>("ConsoleSetup");
    setup.popUp = &console.AddComponent<engine::devtools::LogConsolePopup>();
    setup.logManager = &console.AddComponent<engine::devtools::LogConsoleWindow>();
    setup.autoOpenConsoleOnError = true;
    engine::Node& big = world.CreateNode("BigScreen");
    engine::Node& overlay = world.CreateNode("Overlay", &big);
    overlay.SetActive(false);
    overlay.AddComponent<engine::devtools::StatsOverlayManager>();
    auto& chooser = world.CreateWith<Roadmoor::DebugSelectByPhysicalScreenSize>("Chooser");
    chooser.selectedSceneNode = &big;
    world.CreateWith<Roadmoor::DebugToggleStatsOverlayState>("Switch").getStatsOverlayManagerFrom = &chooser;
    auto& text = world.CreateWith<engine::Text>("FrameRate");
    counter = &world.CreateWith<Roadmoor::FrameRateCounter>("Counter");
    counter->_frameRateText = &text;
    // Settled at the headless frame's rate, so the whole number stays.
    counter->lastFrameRate = 1.0f / (1.0f / 72.0f + 0.001f);
    world.Step(3);
    // The test world's own capture would record every line: only the console listens here.
    engine::Log::RemoveSink(&world.log());
  }

  engine::testing::HeadlessWorld world;
  Roadmoor::FrameRateCounter* counter = nullptr;
};

void BM_LogLinesNullSink(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  NullSink sink;
  engine::Log::AddSink(&sink);
  for (auto _ : state) WriteLines();
  engine::Log::RemoveSink(&sink);
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LogLinesNullSink);

void BM_LogLinesWithConsole(benchmark::State& state) {
  ConsoleScene scene;
  for (auto _ : state) WriteLines();
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_LogLinesWithConsole);

void BM_SteadyDevToolsFrame(benchmark::State& state) {
  ConsoleScene scene;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { scene.world.Step(); });
  if (scene.counter->_frameRateText->text() != "67") state.SkipWithError("the whole number changed");
}
BENCHMARK(BM_SteadyDevToolsFrame);

}  // namespace

BENCHMARK_MAIN();
