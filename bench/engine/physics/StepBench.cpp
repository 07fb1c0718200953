// The fixed step of a scene with 500 moving rigid bodies (spheres) and 500 trigger boxes: the
// bodies integrated, every pair tested and the touching ones reported. The world runs one
// fixed step per frame, so a frame is a step (its other passes find nothing to call).
// Against a plain loop of the same integration and overlap tests over std::vectors of the same
// shapes. Reported per step; allocations per step as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int BODIES = 500;
constexpr int TRIGGERS = 500;
constexpr float STEP = 0.02f;
constexpr float RADIUS = 0.5f;
const engine::Vector3 HALF_BOX(0.5f);

struct StepScene {
  std::vector<engine::Vector3> bodies, velocities, triggers;
};

// The same scene every run: everything within a 40 m cube, the bodies drifting slowly so the
// touching pairs stay much the same over a run.
StepScene MakeScene() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-20.0f, 20.0f), drift(-0.05f, 0.05f);
  StepScene scene;
  for (int i = 0; i < BODIES; ++i) {
    scene.bodies.emplace_back(spread(random), spread(random), spread(random));
    scene.velocities.emplace_back(drift(random), drift(random), drift(random));
  }
  for (int i = 0; i < TRIGGERS; ++i) scene.triggers.emplace_back(spread(random), spread(random), spread(random));
  return scene;
}

struct FloorShape {
  engine::Vector3 centre;
  float reach;
  bool trigger;
  int body;  // -1 for none
};

struct FloorPair {
  int a, b;
  bool trigger;
};

bool FloorSphereBox(const engine::Vector3& sphere, const engine::Vector3& box) {
  const engine::Vector3 closest = glm::clamp(sphere - box, -HALF_BOX, HALF_BOX);
  return glm::distance(sphere - box, closest) < RADIUS;
}

void BM_FloorStepLoop(benchmark::State& state) {
  const StepScene scene = MakeScene();
  std::vector<engine::Vector3> positions = scene.bodies, velocities = scene.velocities;
  std::vector<FloorShape> shapes;
  std::vector<FloorPair> touching;
  touching.reserve(1024);
  bench::TimeSteadySteps(state, "allocs/step", [&] {
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] += velocities[i] * STEP;
    shapes.clear();
    for (int i = 0; i < BODIES; ++i) shapes.push_back({positions[static_cast<std::size_t>(i)], RADIUS, false, i});
    for (const engine::Vector3& t : scene.triggers) shapes.push_back({t, glm::length(HALF_BOX), true, -1});
    touching.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      for (std::size_t j = i + 1; j < shapes.size(); ++j) {
        const FloorShape& a = shapes[i];
        const FloorShape& b = shapes[j];
        if (a.body < 0 && b.body < 0) continue;
        if (glm::distance(a.centre, b.centre) >= a.reach + b.reach) continue;
        const bool overlap = a.trigger || b.trigger ? FloorSphereBox(a.trigger ? b.centre : a.centre,
                                                                     a.trigger ? a.centre : b.centre)
                                                    : glm::distance(a.centre, b.centre) < 2.0f * RADIUS;
        if (overlap) touching.push_back({static_cast<int>(i), static_cast<int>(j), a.trigger || b.trigger});
      }
    }
    benchmark::DoNotOptimize(touching.data());
  });
  state.counters["triggerPairs"] = static_cast<double>(
      std::count_if(touching.begin(), touching.end(), [](const FloorPair& p) { return p.trigger; }));
}
BENCHMARK(BM_FloorStepLoop)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFixedStep(benchmark::State& state) {
  engine::World world({STEP, false});
  engine::Time::SetFixedDeltaTime(STEP);
  const StepScene scene = MakeScene();
  for (int i = 0; i < BODIES; ++i) {
    engine::Node& node = engine::Node::Create("Body");
    node.SetPosition(scene.bodies[static_cast<std::size_t>(i)]);
    node.AddComponent<engine::SphereCollider>().radius = RADIUS;
    auto& body = node.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.velocity = scene.velocities[static_cast<std::size_t>(i)];
  }
  for (const engine::Vector3& at : scene.triggers) {
    engine::Node& node = engine::Node::Create("Trigger");
    node.SetPosition(at);
    node.AddComponent<engine::BoxCollider>().isTrigger = true;
  }
  int reports = 0;
  const engine::Delegate<void(engine::Collider&)> count([&](engine::Collider&) { ++reports; });
  for (auto* trigger : engine::World::Current().activeScene().GetRootGameObjects())
    if (auto* box = trigger->GetComponent<engine::BoxCollider>()) box->onTriggerStay.Add(count);
  // The working lists of a step are swapped each step: both grow in the first few.
  for (int i = 0; i < 4; ++i) world.Frame();
  bench::TimeSteadySteps(state, "allocs/step", [&] { world.Frame(); });
  state.counters["triggerPairs"] = static_cast<double>(reports) / static_cast<double>(state.iterations() + 5);
  if (world.time().fixedTime <= 0.0) state.SkipWithError("no fixed step ran");
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
