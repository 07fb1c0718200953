// A frame of a ride with 20 registered cameras, each with its skybox following the
// environment in force and its own lighting around its render, and the player's free look
// turned by the mouse. One iteration is one whole world frame. The floor sets the same 20
// skybox materials in a plain loop in the same binary. Reported per camera and as heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Skybox.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameManager.h"
#include "framework/updates/Hubs.h"
#include "presentation/cameras/CameraManager.h"
#include "ride/RegisteredEnvironment.h"
#include "ride/lighting/LightSettings.h"

namespace {

constexpr int CAMERAS = 20;

void PerCamera(benchmark::State& state) {
  state.counters["per camera"] = benchmark::Counter(static_cast<double>(state.iterations()) * CAMERAS,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

struct Ride {
  Ride() {
    engine::Log::SetStderrEnabled(false);
    world.CreateWith<Roadmoor::UpdateManager>("UpdateManager");
    engine::Node& ride = world.CreateNode("GameManager");
    ride.SetActive(false);
    auto& live = ride.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& integrity = ride.AddComponent<Roadmoor::AssetRegistrationAccess>();
    auto& hub = ride.AddComponent<Roadmoor::NarrativeSystemManager>();
    auto& root = ride.AddComponent<Roadmoor::GameManager>();
    root.assetRegistrationAccess = &live;
    root.assetRegistrationAccessIntegrityCheck = &integrity;
    root.narrativeSystemManager = &hub;
    root.cameraManager = &ride.AddComponent<Roadmoor::CameraManager>();
    ride.SetActive(true);

    auto& light = world.CreateWith<Roadmoor::LightSettings>("Dusk Light");
    light.setup.skyboxMaterial = std::make_shared<engine::Material>();
    auto& dusk = world.CreateWith<Roadmoor::RegisteredEnvironment>("Dusk");
    dusk.lightSettings = &light;
    root.environmentManager.currentEnvironment = &dusk;

    auto lighting = std::make_shared<Roadmoor::PerCameraRenderSettings>();
    lighting->ambientProbe = std::make_shared<Roadmoor::SphericalHarmonicsAsset>();
    for (int i = 0; i < CAMERAS; ++i) {
      engine::Node& node = world.CreateNode("Camera");
      node.AddComponent<engine::Camera>().depth = static_cast<float>(i % 4);
      auto& camera = node.AddComponent<Roadmoor::RegisteredCamera>();
      camera.skybox = &node.AddComponent<engine::Skybox>();
      camera.SetOverrideAsset(lighting);
      camera.overrideRenderSettings = true;
    }
    engine::Node& rig = world.CreateNode("Rig");
    rig.AddComponent<Roadmoor::PlayerCameraController>();
    world.Step(3);
  }

  engine::testing::HeadlessWorld world;
};

void BM_CameraFrame(benchmark::State& state) {
  Ride ride;
  float direction = 1.0f;
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    direction = -direction;
    engine::InputScript::MoveMouse({3.0f * direction, direction});
    ride.world.Step();
  });
  PerCamera(state);
}
BENCHMARK(BM_CameraFrame);

void BM_CameraFloor(benchmark::State& state) {
  struct Sky {
    std::shared_ptr<engine::Material> material;
  };
  std::vector<Sky> skies(CAMERAS);
  const auto dusk = std::make_shared<engine::Material>();
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    for (Sky& sky : skies) {
      sky.material = dusk;
      benchmark::DoNotOptimize(sky.material);
    }
  });
  PerCamera(state);
}
BENCHMARK(BM_CameraFloor);

}  // namespace
