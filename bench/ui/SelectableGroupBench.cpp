// SelectableGroup.Rediscover(true, false) of an automatic group of 100 controls on a 10 x 10
// grid, and of a vertical group of 10 vertical groups of 10 controls, against the floor: a
// plain loop over the same 100 rectangles rating every pair both ways, as the automatic
// linking does. Figures are per run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/layout/RectTransformUtility.h"
#include "ui/selection/SelectableGroup.h"

namespace {

using Roadmoor::SelectableGroup;
using Mode = SelectableGroup::AutoNavigationMode;
constexpr int SIDE = 10;

struct Menu {
  explicit Menu(bool nested) {
    engine::Log::SetStderrEnabled(false);
    root = MakeGroup("Menu", nullptr, nested ? Mode::VerticalInGroup : Mode::AutomaticInGroup, 0);
    for (int row = 0; row < SIDE; ++row) {
      engine::Node* parent = &root->node();
      if (nested) parent = &MakeGroup("Row" + std::to_string(row), parent, Mode::VerticalInGroup, row)->node();
      for (int column = 0; column < SIDE; ++column) {
        auto& n = world.CreateNode("Button", parent);
        auto& rect = n.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({40, 20});
        rect.SetAnchoredPosition({50.0f * static_cast<float>(column), -30.0f * static_cast<float>(row)});
        controls.push_back(&n.AddComponent<engine::Selectable>());
      }
    }
    root->Init(true);
  }
  SelectableGroup* MakeGroup(const std::string& name, engine::Node* parent, Mode mode, int row) {
    auto& n = world.CreateNode(name, parent);
    n.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -300.0f * static_cast<float>(row)});
    return &engine::testing::AddBeforeWaking<SelectableGroup>(n, [mode](SelectableGroup& group) {
      group._initMode = SelectableGroup::InitMode::None;
      group._autoNavigationMode = mode;
    });
  }

  engine::testing::HeadlessWorld world;
  SelectableGroup* root = nullptr;
  std::vector<engine::Selectable*> controls;
};

void BM_RediscoverAutomatic100(benchmark::State& state) {
  Menu menu(false);
  for (auto _ : state) menu.root->Rediscover(true, false);
  benchmark::DoNotOptimize(menu.controls.front()->navigation());
}
BENCHMARK(BM_RediscoverAutomatic100)->Unit(benchmark::kMicrosecond);

void BM_RediscoverNested10x10(benchmark::State& state) {
  Menu menu(true);
  for (auto _ : state) menu.root->Rediscover(true, false);
  benchmark::DoNotOptimize(menu.controls.front()->navigation());
}
BENCHMARK(BM_RediscoverNested10x10)->Unit(benchmark::kMicrosecond);

// The floor: the world rectangles of the 100 controls and, for each, the best-rated of all
// others along both axes.
void BM_PairwiseRatingsFloor(benchmark::State& state) {
  Menu menu(false);
  std::vector<engine::Rect> rects(menu.controls.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < rects.size(); ++i)
      rects[i] = Tarnwick::UI::RectTransformUtility::RectTransformToWorldRect(
          *menu.controls[i]->GetComponent<engine::RectTransform>());
    std::size_t picked = 0;
    for (const engine::Rect& a : rects) {
      float bestX = 0, bestY = 0;
      for (const engine::Rect& b : rects) {
        const float dx = std::abs(b.xMin() - a.xMin());
        const float dy = std::abs(b.yMin() - a.yMin());
        if (dx / dy > bestX) bestX = dx / dy, ++picked;
        if (dy / dx > bestY) bestY = dy / dx, ++picked;
      }
    }
    benchmark::DoNotOptimize(picked);
  }
}
BENCHMARK(BM_PairwiseRatingsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
