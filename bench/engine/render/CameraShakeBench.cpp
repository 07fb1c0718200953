// A frame of 10 camera shakers with 4 running shakes each, against a plain loop that draws
// the same noise for as many shakes. Reported per shake; allocations per frame as a counter.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/shake/CameraShaker.h"

namespace {

constexpr int SHAKERS = 10;
constexpr int SHAKES = 4;
constexpr float FRAME = 1.0f / 60.0f;

void BM_FloorPlainNoiseLoop(benchmark::State& state) {
  std::array<float, SHAKERS * SHAKES> ticks{};
  // Gives each shake its own place in the noise: 0.5, 1.5 and so on up to 39.5.
  for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i] = static_cast<float>(i) + 0.5f;
  for (auto _ : state) {
    engine::Vector3 sum(0.0f);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      // The 8 here and the 2 that scales the sum are the values passed to StartShake below; change
      // them together. Ticks carry over between iterations, so the input keeps moving.
      ticks[i] += FRAME * 8.0f;
      // Three seeds per shake, one for each axis, with none shared: shake 1 uses 3 to 5, shake 39
      // uses 117 to 119.
      const auto seed = static_cast<std::uint32_t>(i * 3);
      sum += engine::Vector3(engine::CameraShakeInstance::Noise(ticks[i], seed),
                             engine::CameraShakeInstance::Noise(ticks[i], seed + 1),
                             engine::CameraShakeInstance::Noise(ticks[i], seed + 2)) *
             2.0f;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * SHAKERS * SHAKES);
}
BENCHMARK(BM_FloorPlainNoiseLoop);

void BM_FrameOfShakers(benchmark::State& state) {
  engine::World world;
  std::vector<engine::CameraShaker*> shakers;
  for (int i = 0; i < SHAKERS; ++i) {
    auto& shaker = engine::Node::Create("Camera" + std::to_string(i)).AddComponent<engine::CameraShaker>();
    // The item count below assumes that all four shakes still run in every step.
    for (int s = 0; s < SHAKES; ++s) shaker.StartShake(2.0f, 8.0f, 0.0f).DeleteOnInactive = false;
    shakers.push_back(&shaker);
  }
  bench::TimeSteadySteps(state, "allocs/frame", [&shakers] {
    // Calls the shakers directly with a fixed frame time instead of going through World::Frame, so
    // the world's own passes stay out of the result.
    for (auto* shaker : shakers) shaker->Shake(FRAME);
  });
  state.SetItemsProcessed(state.iterations() * SHAKERS * SHAKES);
}
BENCHMARK(BM_FrameOfShakers);

}  // namespace
