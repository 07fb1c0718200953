// UIScalableTextLayoutGroup.UpdateLayout over a group of 50 texts in their padding
// elements, as a layout pass runs it (texts sized to their preferred sizes, padding elements
// to one width), against the floor of the same 50 preferred sizes computed in a plain loop
// over the labels. Figures are per pass, with heap allocations per pass.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/text/UIScalableTextLayoutGroup.h"

namespace {

constexpr int TEXTS = 50;

struct Group {
  Group() {
    engine::Log::SetStderrEnabled(false);
    auto& node = world.CreateNode("Group");
    node.SetActive(false);
    node.AddComponent<engine::RectTransform>().SetSizeDelta({1000, 2000});
    group = &node.AddComponent<Roadmoor::UIScalableTextLayoutGroup>();
    group->recalcTextRectSize = true;
    group->recalcPaddingRectSize = true;
    group->useMaxWidth = true;
    for (int i = 0; i < TEXTS; ++i) {
      auto& padding = world.CreateNode("Padding", &node);
      padding.AddComponent<engine::RectTransform>();
      auto& text = world.CreateNode("Text", &padding);
      text.AddComponent<engine::RectTransform>();
      auto& label = text.AddComponent<engine::Text>();
      label.SetText("Option " + std::string(static_cast<std::size_t>(i % 17), 'x'));
      labels.push_back(&label);
    }
    node.SetActive(true);
  }

  engine::testing::HeadlessWorld world;
  Roadmoor::UIScalableTextLayoutGroup* group = nullptr;
  std::vector<engine::Text*> labels;
};

void Report(benchmark::State& state, std::size_t allocationsBefore) {
  state.counters["allocs/pass"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                         static_cast<double>(state.iterations()));
}

void BM_UpdateLayout(benchmark::State& state) {
  Group g;
  g.group->UpdateLayout();  // the first pass grows the group's lists
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) g.group->UpdateLayout();
  Report(state, allocations);
}
BENCHMARK(BM_UpdateLayout);

// The floor: the preferred sizes alone.
void BM_PreferredSizesFloor(benchmark::State& state) {
  Group g;
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    float widest = 0, height = 0;
    for (const engine::Text* label : g.labels) {
      widest = std::max(widest, label->preferredWidth());
      height += label->preferredHeight();
    }
    benchmark::DoNotOptimize(widest);
    benchmark::DoNotOptimize(height);
  }
  Report(state, allocations);
}
BENCHMARK(BM_PreferredSizesFloor);

}  // namespace
