// The terminal presenter on a pause menu of ten entries and a subtitle: a frame with nothing
// changed against the same frame without the presenter (the floor), and a full redraw
// written to /dev/null. Allocations per step are reported as a counter.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TerminalPresenter.h"
#include "engine/ui/Text.h"

namespace {

constexpr int ENTRIES = 10;

struct Screen {
  Screen() {
    events = &engine::Node::Create("EventSystem").AddComponent<engine::EventSystem>();
    engine::Node& menu = engine::Node::Create("PauseMenu");
    menu.AddComponent<engine::Canvas>();
    engine::Node::Create("Title", &menu).AddComponent<engine::Text>().SetText("Paused");
    for (int i = 0; i < ENTRIES; ++i) {
      engine::Node& button = engine::Node::Create("Entry" + std::to_string(i), &menu);
      button.AddComponent<engine::Button>();
      engine::Node::Create("Label", &button).AddComponent<engine::Text>().SetText("Menu entry " + std::to_string(i));
      if (i == 3) events->SetSelectedGameObject(&button);
    }
    engine::Node& hud = engine::Node::Create("Subtitles");
    hud.AddComponent<engine::Canvas>();
    subtitle = &engine::Node::Create("Line", &hud).AddComponent<engine::text::TextMesh>();
    subtitle->SetText("Hop in. Long way to anywhere from here.");
  }
  engine::World world;
  engine::EventSystem* events = nullptr;
  engine::text::TextMesh* subtitle = nullptr;
};

void BM_FloorFrameWithoutPresenter(benchmark::State& state) {
  Screen screen;
  screen.world.Frame();
  bench::TimeSteadySteps(state, "allocs/frame", [&] { screen.world.Frame(); });
}
BENCHMARK(BM_FloorFrameWithoutPresenter);

void BM_FrameWithNothingChanged(benchmark::State& state) {
  Screen screen;
  engine::TerminalPresenter presenter;
  screen.world.Frame();
  presenter.Present();
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    screen.world.Frame();
    presenter.Present();
  });
  state.counters["drawings"] = static_cast<double>(presenter.drawings());
}
BENCHMARK(BM_FrameWithNothingChanged);

// The subtitle alternates, so every step draws the whole screen again.
void BM_FullRedraw(benchmark::State& state) {
  Screen screen;
  const int devNull = open("/dev/null", O_WRONLY);
  engine::TerminalPresenter presenter(devNull);
  presenter.SetSize(100, 40);
  const std::string lines[2] = {"Hop in. Long way to anywhere from here.", "Fog expected past the farms."};
  int next = 0;
  bench::TimeSteadySteps(state, "allocs/draw", [&] {
    screen.subtitle->SetText(lines[next ^= 1]);
    benchmark::DoNotOptimize(presenter.Present());
  });
  close(devNull);
}
BENCHMARK(BM_FullRedraw);

}  // namespace
