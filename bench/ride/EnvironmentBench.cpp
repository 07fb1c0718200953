// One frame of the ride environment's fog watch with the environment's fog on (its check
// and its countdown) plus one per-camera override pair, Enable then Disable, for each of 4
// cameras with their own skybox and ambient probe. The floor copies as many floats bare in
// the same binary: per camera the 27 probe coefficients three times (backup, override,
// restore) and the intensity, fog and skybox slots, and one fog density. Reported per
// override pair and as heap allocations per frame.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/HeadlessWorld.h"
#include "ride/RideEnvironmentManager.h"
#include "ride/lighting/PerCameraRenderSettings.h"

namespace {

constexpr int CAMERAS = 4;
constexpr int PROBE = 27;

struct Scene {
  Scene() {
    engine::Log::SetStderrEnabled(false);
    engine::RenderSettings::Reset();
    auto& light = world.CreateWith<Roadmoor::LightSettings>("Light");
    light.setup.fog = {true, {1, 1, 1, 1}, engine::FogMode::Exponential, 0, 0, 0.01f};
    light.setup.Apply();
    auto& environment = world.CreateWith<Roadmoor::RegisteredEnvironment>("OpenRoad");
    environment.lightSettings = &light;
    manager.currentEnvironment = &environment;
    for (int i = 0; i < CAMERAS; ++i) {
      auto settings = std::make_shared<Roadmoor::PerCameraRenderSettings>();
      settings->ambientLightSkybox = std::make_shared<engine::Material>();
      settings->ambientProbe = std::make_shared<Roadmoor::SphericalHarmonicsAsset>();
      engine::SphericalHarmonicsL2 probe;
      probe(0, 0) = static_cast<float>(i);
      settings->ambientProbe->SetHarmonics(probe);
      cameras.push_back(std::move(settings));
    }
  }
  ~Scene() { engine::RenderSettings::Reset(); }

  void Frame() {
    manager.OnUpdate();
    for (const auto& camera : cameras) {
      camera->Enable();
      camera->Disable();
    }
  }

  engine::testing::HeadlessWorld world;
  Roadmoor::RideEnvironmentManager manager;
  std::vector<std::shared_ptr<Roadmoor::PerCameraRenderSettings>> cameras;
};

void ReportPairs(benchmark::State& state) {
  state.counters["per pair"] = benchmark::Counter(static_cast<double>(state.iterations() * CAMERAS),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EnvironmentFrame(benchmark::State& state) {
  Scene scene;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { scene.Frame(); });
  ReportPairs(state);
}
BENCHMARK(BM_EnvironmentFrame);

void BM_EnvironmentFrameFloor(benchmark::State& state) {
  struct Slots {
    std::array<float, PROBE> probe{};
    float intensity = 1.0f, fog = 1.0f, skybox = 0.0f;
  };
  Slots scene, backup;
  std::array<Slots, CAMERAS> overrides{};
  float density = 0.0f, fogDensity = 0.01f;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    density = fogDensity;
    for (const Slots& own : overrides) {
      backup = scene;
      scene = own;
      scene = backup;
    }
    benchmark::DoNotOptimize(&scene);
    benchmark::DoNotOptimize(&density);
  });
  ReportPairs(state);
}
BENCHMARK(BM_EnvironmentFrameFloor);

}  // namespace
