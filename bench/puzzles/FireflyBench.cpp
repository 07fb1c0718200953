// The firefly swarm's step: 250 particles pulled to 3 spinning targets through
// FireFlySystem.UpdateSystem (reading the live particles, the rotate-and-lerp, writing them
// back), against the floor: the same rotate-and-lerp over a std::vector of 250 positions.
// Divide the time by 250 for ns per particle; "allocs" counts heap allocations per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/splines/SplineFollower.h"
#include "engine/testing/HeadlessWorld.h"
#include "puzzles/fireflies/FireFlySystem.h"

namespace {

using engine::Vector3;

constexpr int FIREFLIES = 250;
constexpr int FIREFLY_TARGETS = 3;

Vector3 FireflyTargetAt(int k) { return {10.0f * static_cast<float>(k), 2.0f, 30.0f}; }

void BM_FireflySwarmStep(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::testing::HeadlessWorld world;
  engine::Node& node = world.CreateNode("Swarm");
  node.SetActive(false);
  auto& particles = node.AddComponent<engine::ParticleSystem>();
  particles.rateOverTime = 0.0f;
  auto& swarm = node.AddComponent<Roadmoor::FireFlySystem>();
  swarm.psys = &particles;
  for (int k = 0; k < FIREFLY_TARGETS; ++k) {
    engine::Node& point = world.CreateNode("Target");
    point.SetPosition(FireflyTargetAt(k));
    swarm.targetList.push_back({&point.AddComponent<engine::splines::SplineFollower>(), &point, 30.0f});
  }
  node.SetActive(true);
  engine::Particle p;
  p.remainingLifetime = p.startLifetime = std::numeric_limits<float>::infinity();
  particles.SetParticles(std::vector<engine::Particle>(FIREFLIES, p));
  swarm.StartSystem();
  world.Step();  // a frame time of 1/72 s for every step
  bench::TimeSteadySteps(state, "allocs", [&] { swarm.UpdateSystem(true, 0.3f); });
  benchmark::DoNotOptimize(swarm.GetPosition());
}
BENCHMARK(BM_FireflySwarmStep);

// The floor: the same turn, offsets and lerp, positions in a plain vector.
void BM_FireflyLerpFloor(benchmark::State& state) {
  engine::Random random(7);
  std::vector<Vector3> positions(FIREFLIES, Vector3(0.0f));
  std::vector<Vector3> offsets(FIREFLIES);
  for (Vector3& offset : offsets)
    offset = random.Range(0.0f, 1.0f) *
             engine::Normalize({random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)});
  std::array<engine::Quaternion, FIREFLY_TARGETS> turns{};
  turns.fill(engine::QuaternionIdentity());
  const float dt = 1.0f / 72.0f;
  const float radius = 1.0f;
  bench::TimeSteadySteps(state, "allocs", [&] {
    for (engine::Quaternion& turn : turns) turn = turn * glm::angleAxis(glm::radians(dt * 30.0f), Vector3(0, 0, 1));
    const int block = FIREFLIES / FIREFLY_TARGETS;
    Vector3 sum(0.0f);
    for (int i = 0; i < FIREFLIES; ++i) {
      const int k = std::clamp(i / block, 0, FIREFLY_TARGETS - 1);
      Vector3& position = positions[static_cast<std::size_t>(i)];
      position += dt * (FireflyTargetAt(k) + turns[static_cast<std::size_t>(k)] * (offsets[static_cast<std::size_t>(i)] * radius) - position);
      sum += position;
    }
    benchmark::DoNotOptimize(sum);
  });
}
BENCHMARK(BM_FireflyLerpFloor);

}  // namespace
