// The credits: reading a 2,000-row table and building its text, against one plain pass
// counting the same separators and quotes (figures per byte of table); and a steady frame
// of the scrolling credits and of the loading screen, with heap allocations per frame (the
// goal is none).
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "ui/mainmenu/CreditsController.h"
#include "ui/mainmenu/LoadingScreenController.h"

namespace {

// Data rows only; the table's header line comes on top of them.
constexpr int ROWS = 2000;

// Rows of every type in turn, names and roles of ordinary lengths.
std::string Table() {
  // Each row has four quoted fields, matching the header. The second "Person" style row leaves its
  // type and first text empty, so blank fields are read as well.
  static const std::array<const char*, 8> rows{
      "\"Section\",\"Ashgrove Lane Games\",\"\",\"presents\"\n",
      "\"Person\",\"Programming\",\"Hanne Delacroix-Berg\",\"\"\n",
      "\"\",\"\",\"Kwame Ostrander\",\"\"\n",
      "\"Company\",\"Sound and Music\",\"Nightjar Audio Collective\",\"\"\n",
      "\"Title\",\"<size=60>ROADMOOR</size>\",\"\",\"\"\n",
      "\"Link\",\"www.ashgrove-lane.example\",\"\",\"\"\n",
      "\"Copyright\",\"(c) 2026 Ashgrove Lane Games\",\"All rights reserved.\",\"\"\n",
      "\"Dedication\",\"For the ones still driving\",\"\",\"\"\n",
  };
  std::string table = "\"Type\",\"Text 1\",\"Text 2\",\"Text 3\"\n";
  // The eight rows repeat in order, so 2000 rows hold each of them 250 times.
  for (int r = 0; r < ROWS; ++r) table += rows[static_cast<std::size_t>(r) % rows.size()];
  return table;
}

void BM_ReadAndBuildCredits(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  // No table or label is assigned, because the text goes straight to BuildCredits as an argument.
  const auto& credits = world.CreateWith<Roadmoor::CreditsController>("Credits");
  const std::string table = Table();
  for (auto _ : state) benchmark::DoNotOptimize(credits.BuildCredits(table));
  // Gives throughput in bytes per second; the floor below uses the same table and the same
  // measure, so the two compare directly.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}

// Looks at every byte once and builds nothing, which leaves the cost of merely scanning the table.
void BM_FloorCountSeparatorsAndQuotes(benchmark::State& state) {
  const std::string table = Table();
  for (auto _ : state) {
    std::size_t count = 0;
    for (const char c : table) {
      switch (c) {
        case '"':
        case ',':
        case ';':
        case '\n':
        case '\0':
          ++count;
          break;
        default:
          break;
      }
    }
    // Without a use of the count the compiler could drop the whole loop.
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(table.size()));
}

void BM_SteadyCreditsFrame(benchmark::State& state) {
  engine::testing::HeadlessWorld world;
  engine::Node& screen = world.CreateNode("CreditsScreen");
  // Inactive until the table, label and scroll area are assigned, so the controller does not start
  // without them.
  screen.SetActive(false);
  auto& area = world.CreateNode("Content", &screen).AddComponent<engine::RectTransform>();
  // The label sits on the same node as the scroll area, so moving the area moves the text.
  auto& label = area.node().AddComponent<engine::Text>();
  auto& credits = screen.AddComponent<Roadmoor::CreditsController>();
  credits.creditsCSV = std::make_shared<engine::TextAsset>(Table());
  credits.txtCredits = &label;
  credits.scrollArea = &area;
  screen.SetActive(true);
  // The warm-up step inside TimeSteadySteps takes the first frame after activation, keeping its
  // one-off work out of the time and the allocation count.
  bench::TimeSteadySteps(state, "allocs/frame", [&] { world.Step(); });
}

void BM_SteadyLoadingScreenFrame(benchmark::State& state) {
  engine::testing::HeadlessWorld world;
  engine::Node& screen = world.CreateNode("LoadingScreen");
  // The same order as for the credits: the animator, its controller and the pictures are all in
  // place before the screen is activated.
  screen.SetActive(false);
  auto& loading = screen.AddComponent<Roadmoor::LoadingScreenController>();
  auto& animator = world.CreateNode("Splash", &screen).AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  // One layer with a single state is all the splash animator is given.
  controller->layers.push_back({"Base", {{"SplashScreen", 2.0f, true}}});
  animator.SetRuntimeAnimatorController(controller);
  loading.splashAnimator = &animator;
  loading.driveLicenseImage = &world.CreateNode("Licence", &screen).AddComponent<engine::Image>();
  // A list of one sprite, so any choice from it gives the same picture.
  loading.driverLicenses = {std::make_shared<engine::Sprite>()};
  screen.SetActive(true);
  bench::TimeSteadySteps(state, "allocs/frame", [&] { world.Step(); });
}

BENCHMARK(BM_ReadAndBuildCredits);
BENCHMARK(BM_FloorCountSeparatorsAndQuotes);
BENCHMARK(BM_SteadyCreditsFrame);
BENCHMARK(BM_SteadyLoadingScreenFrame);

}  // namespace
