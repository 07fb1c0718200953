// A frame of 100 running camera-effect fades on the general hub, each driving its volume's
// weight and two lights from the level shaped by its curve; against a floor of a plain loop
// doing the same clamps, curve evaluations and light lerps over arrays of the same values,
// in the same binary, and against the hub calling as many listeners that do nothing. Reported per fade and as heap allocations per frame. The fades are
// long enough never to end while measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/EmptyComponentFrame.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/testing/HeadlessWorld.h"
#include "framework/updates/Hubs.h"
#include "presentation/effects/CameraEffect.h"

namespace {

constexpr int FADES = 100;
constexpr float DT = 1.0f / 72.0f;
constexpr float DURATION = 1.0e6f;

const engine::AnimationCurve& EaseCurve() {
  static const engine::AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 0.8f, 1, 1}, {1, 1, 0, 0}});
  return curve;
}

struct Fades {
  Fades() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::UpdateManager>("Updates");
    for (int i = 0; i < FADES; ++i) {
      engine::Node& node = world.CreateNode("Effect");
      node.SetActive(false);
      auto& effect = node.AddComponent<Roadmoor::CameraEffect>();
      effect.enablePostFX = true;
      effect.volume = &node.AddComponent<engine::PostProcessVolume>();
      effect.adjustLights = true;
      effect.lights = {&world.CreateWith<engine::Light>("Lamp"), &world.CreateWith<engine::Light>("Lamp")};
      effect.relativeIntensity = 0.2f;
      effect.fadeInCurve = EaseCurve();
      effect.active = static_cast<float>(i) / FADES;
      node.SetActive(true);
      effect.StartEffect(DURATION);
    }
    world.Step(2);
  }
  void Frame() { Roadmoor::UpdateManager::Instance()->onUpdate.Invoke(); }

  engine::testing::HeadlessWorld world;
};

void Report(benchmark::State& state) {
  state.counters["per fade"] =
      benchmark::Counter(FADES, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_EffectFadeFrame(benchmark::State& state) {
  Fades fades;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { fades.Frame(); });
  Report(state);
}
BENCHMARK(BM_EffectFadeFrame);

void BM_FloorPlainFadeLoop(benchmark::State& state) {
  struct Fade {
    float level = 0.0f;
    int velocity = 1;
    float weight = 0.0f;
    float original[2] = {1.0f, 1.0f};
    float intensity[2] = {1.0f, 1.0f};
  };
  std::vector<Fade> fades(FADES);
  for (int i = 0; i < FADES; ++i) fades[static_cast<std::size_t>(i)].level = static_cast<float>(i) / FADES;
  const engine::AnimationCurve& curve = EaseCurve();
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (Fade& f : fades) {
      if (f.velocity == 0) continue;
      f.level = engine::Clamp01(f.level + DT / DURATION * static_cast<float>(f.velocity));
      if (engine::Approximately(f.level, 0.0f) || engine::Approximately(f.level, 1.0f)) f.velocity = 0;
      const float v = curve.Evaluate(f.level);
      f.weight = v;
      for (int l = 0; l < 2; ++l) f.intensity[l] = glm::mix(f.original[l], 0.2f * f.original[l], v);
    }
    benchmark::DoNotOptimize(fades.data());
    benchmark::ClobberMemory();
  });
  Report(state);
}
BENCHMARK(BM_FloorPlainFadeLoop);

// The dispatch's share: the hub's list with as many listeners that do nothing.
void BM_FloorEmptyListenersOfTheHub(benchmark::State& state) {
  std::size_t count = 0;
  {
    const Fades fades;
    count = Roadmoor::UpdateManager::Instance()->onUpdate.size();
  }
  bench::TimeEmptyListenerCalls(state, count);
}
BENCHMARK(BM_FloorEmptyListenersOfTheHub);

}  // namespace
