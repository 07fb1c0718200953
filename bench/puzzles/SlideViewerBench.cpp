// A frame of the slide viewer's wheel turning: UIViewMasterImageContainer.UpdateSwapping with
// its Validate over 20 pictures (each with a highlight below it), against the floor: the same
// curve read, sin, cos, clamp and turns into a std::vector of 20 poses. "per_picture" is the
// time of a frame over its pictures; "allocs" counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzles/slideviewer/UIViewMasterImageContainer.h"

namespace {

constexpr int PICTURES = 20;
constexpr float RADIUS = 100.0f;
constexpr float ANGLE = 18.0f;
constexpr float ANGLE_FIX = 25.0f;

// A turn so slow that the frames measured never end it.
engine::AnimationCurve SlideViewerBenchCurve() { return engine::AnimationCurve::Linear(0.0f, 0.0f, 1e6f, 1.0f); }

void PerPicture(benchmark::State& state) {
  state.counters["per_picture"] = benchmark::Counter(static_cast<double>(state.iterations()) * PICTURES,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SlideViewerTurningFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  engine::Node& node = world.CreateNode("Wheel");
  node.SetActive(false);
  auto& wheel = node.AddComponent<Roadmoor::UIViewMasterImageContainer>();
  wheel.radius = RADIUS;
  wheel.angle = ANGLE;
  wheel.imageSwapAnim = SlideViewerBenchCurve();
  wheel.rootTransform = &world.CreateNode("Root", &node);
  for (int i = 0; i < PICTURES; ++i) {
    engine::Node& picture = world.CreateNode("Picture", wheel.rootTransform.Get());
    world.CreateNode("Highlight", &picture).AddComponent<engine::CanvasGroup>();
    wheel.elements.emplace_back(&picture);
  }
  node.SetActive(true);
  world.Step();  // one frame time for every step
  wheel.StartSwapToNext();
  bench::TimeSteadySteps(state, "allocs", [&] {
    if (!wheel.UpdateSwapping()) wheel.StartSwapToNext();
  });
  benchmark::DoNotOptimize(wheel.currentImage);
  PerPicture(state);
}
BENCHMARK(BM_SlideViewerTurningFrame);

struct SlideViewerBenchPose {
  engine::Vector3 position{0.0f};
  engine::Quaternion rotation = engine::QuaternionIdentity();
};

// The floor: the turn's curve read and lerp, then each picture's place and turns in plain values.
void BM_SlideViewerPlainFloor(benchmark::State& state) {
  const engine::AnimationCurve curve = SlideViewerBenchCurve();
  std::vector<SlideViewerBenchPose> poses(PICTURES);
  engine::Quaternion root = engine::QuaternionIdentity();
  float swapTime = 0.0f;
  float current = 0.0f;
  const float dt = 1.0f / 72.0f;
  const engine::Vector3 up(0.0f, 1.0f, 0.0f), view(0.0f, 0.0f, 1.0f);
  bench::TimeSteadySteps(state, "allocs", [&] {
    swapTime += dt;
    current = std::lerp(0.0f, 1.0f, std::clamp(curve.Evaluate(swapTime), 0.0f, 1.0f));
    root = glm::angleAxis(glm::radians(current * ANGLE), view);
    for (std::size_t i = 0; i < poses.size(); ++i) {
      const float index = static_cast<float>(i);
      const float a = glm::radians(index * ANGLE);
      poses[i].position = {std::sin(a) * RADIUS, std::cos(a) * RADIUS, 0.0f};
      const float tilt = ANGLE_FIX * std::clamp(index - current, -1.0f, 1.0f);
      poses[i].rotation = glm::angleAxis(-a, view) * glm::angleAxis(glm::radians(tilt), up);
    }
    benchmark::DoNotOptimize(poses.data());
    benchmark::DoNotOptimize(root);
  });
  PerPicture(state);
}
BENCHMARK(BM_SlideViewerPlainFloor);

}  // namespace
