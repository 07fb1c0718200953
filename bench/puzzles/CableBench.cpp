// The cable box redrawing every wire of a frame: eight cables of thirty points each through
// the cable view and its line renderer, against the floor: the same Bezier points by a plain
// loop into one reused list per cable. Figures are per frame of eight cables; "allocs" counts
// heap allocations per frame.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/HeadlessWorld.h"
#include "puzzles/cablebox/CableView.h"

namespace {

using engine::Vector3;
using Roadmoor::CableView;

constexpr int CABLES = 8;

// Start i on the left, its end three metres to the right: thirty points; each frame the ends
// sway a little, as a redraw follows the box.
Vector3 StartOf(int i) { return {0.0f, 0.1f * static_cast<float>(i), 0.0f}; }
Vector3 EndOf(int i, int frame) {
  return {3.0f, 0.1f * static_cast<float>(i) + 0.001f * static_cast<float>(frame % 16), 0.2f};
}

void BM_CableRedraw(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  std::array<CableView*, CABLES> cables{};
  for (int i = 0; i < CABLES; ++i) {
    engine::Node& node = world.CreateNode("Cable");
    node.SetActive(false);
    auto& line = node.AddComponent<engine::LineRenderer>();
    cables[static_cast<std::size_t>(i)] = &node.AddComponent<CableView>();
    cables[static_cast<std::size_t>(i)]->lineRenderer = &line;
    cables[static_cast<std::size_t>(i)]->cableCapTransform = &world.CreateNode("Cap", &node);
    node.SetActive(true);
  }
  int frame = 0;
  bench::TimeSteadySteps(state, "allocs", [&] {
    ++frame;
    for (int i = 0; i < CABLES; ++i) cables[static_cast<std::size_t>(i)]->UpdateLineRenderer(StartOf(i), EndOf(i, frame));
  });
  benchmark::DoNotOptimize(cables[0]->lineRenderer->positions().data());
  state.counters["points"] = cables[0]->lineRenderer->positionCount();
}
BENCHMARK(BM_CableRedraw);

// The floor: the same control points and Bezier points, each cable into its own reused list.
void BM_CableBezierFloor(benchmark::State& state) {
  std::array<std::vector<Vector3>, CABLES> lists;
  int frame = 0;
  bench::TimeSteadySteps(state, "allocs", [&] {
    ++frame;
    for (int i = 0; i < CABLES; ++i) {
      const Vector3 start = StartOf(i), final = EndOf(i, frame);
      const float d = glm::distance(start, final);
      const int n = CableView::PointCount(d);
      const Vector3 h(d / 2.0f, 0.0f, 0.0f);
      const Vector3 p1 = start.x < final.x ? start + h : start - h, p2 = final - h;
      std::vector<Vector3>& list = lists[static_cast<std::size_t>(i)];
      list.resize(static_cast<std::size_t>(n));
      for (int k = 0; k + 1 < n; ++k)
        list[static_cast<std::size_t>(k)] = CableView::XY(static_cast<float>(k) / static_cast<float>(n), start, p1, p2, final);
      list.back() = final;
      benchmark::DoNotOptimize(list.data());
    }
  });
}
BENCHMARK(BM_CableBezierFloor);

}  // namespace
