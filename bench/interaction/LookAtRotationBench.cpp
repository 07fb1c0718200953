// The look-at screen's per-frame rotation on a flat screen (the pointer drag and the
// navigation handlers read through the input service, the smoothing, two world-space turns
// of the container) against the same smoothing and two turns on glm values in a plain loop,
// in the same run. Heap allocations per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "framework/services/ServiceLocator.h"
#include "input/IPlayerActionTwoAxis.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/testing/UnboundPlayerActions.h"
#include "interaction/lookat/UILookAtItemDisplay_Rotation.h"

namespace {

using namespace Roadmoor;

struct HeldAxis : IPlayerActionTwoAxis {
  [[nodiscard]] bool WasPressed() const override { return false; }
  [[nodiscard]] bool IsPressed() const override { return true; }
  [[nodiscard]] bool WasReleased() const override { return false; }
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] bool HasBindings() const override { return true; }
  [[nodiscard]] engine::Vector2 Value() const override { return {0.5f, 0.25f}; }
};

class Actions : public Roadmoor::testing::UnboundPlayerActions {
};

void BM_FloorSmoothedTurns(benchmark::State& state) {
  engine::Vector2 smoothed(0.0f);
  engine::Quaternion rotation(1, 0, 0, 0);
  const engine::Vector2 input(0.5f + 0.5f, 0.25f);
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    const engine::Vector2 goal(-input.x * 7.0f, -input.y * 7.0f);
    smoothed = glm::mix(smoothed, goal, engine::Vector2(0.2f));
    rotation = glm::angleAxis(glm::radians(-smoothed.y), engine::Vector3(1, 0, 0)) *
               (glm::angleAxis(glm::radians(smoothed.x), engine::Vector3(0, 1, 0)) * rotation);
    rotation = glm::normalize(rotation);
    benchmark::DoNotOptimize(rotation);
  });
}
BENCHMARK(BM_FloorSmoothedTurns);

void BM_LookAtRotationFrame(benchmark::State& state) {
  engine::World world;
  auto& locator = engine::Node::Create("Locator").AddComponent<Tarnwick::Services::ServiceLocator>();
  auto& layer = engine::Node::Create("Layer").AddComponent<InputMiddleware_Dummy>();
  auto& actions = engine::Node::Create("Actions").AddComponent<Actions>();
  auto& service = engine::Node::Create("InputService").AddComponent<InputService>();
  auto held = std::make_shared<HeldAxis>();
  actions.lookAtRotate = held;
  actions.lookAtEnableRotation = held;
  actions.navigationMove = held;
  layer.LastInputSource = InputSource::Mouse;
  service.SetInputMiddleware(&layer);
  service.SetPlayerActions(&actions);
  locator.Register(service);
  engine::Node& container = engine::Node::Create("Container");
  UILookAtItemDisplay_Rotation rotation;
  rotation.InitRotation(&container, nullptr);
  rotation.SetupRotation();
  bench::TimeSteadySteps(state, "allocs/frame", [&] {
    rotation.OnUpdate(container);
    benchmark::DoNotOptimize(container.localRotation());
  });
  rotation.CleanupRotation();
}
BENCHMARK(BM_LookAtRotationFrame);

}  // namespace
