// A ray cast through a field of 1,000 boxes (the close-up kit's pointer ray, the VR hands'),
// against a plain slab test over a std::vector of the same boxes. Reported per collider
// tested; allocations per cast as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

constexpr int BOXES = 1000;
const engine::Vector3 ORIGIN(0.0f, 0.0f, -60.0f);
const engine::Vector3 DIRECTION(0.0f, 0.0f, 1.0f);

struct Box {
  engine::Vector3 min, max;
};

// The same boxes every run: unit cubes scattered over a 100 m field, a few on the ray.
std::vector<engine::Vector3> Centres() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
  std::vector<engine::Vector3> centres;
  for (int i = 0; i < BOXES; ++i) centres.emplace_back(spread(random), spread(random), spread(random));
  for (int i = 0; i < 5; ++i) centres[static_cast<std::size_t>(i) * 100] = {0.2f, -0.1f, 10.0f * static_cast<float>(i)};
  return centres;
}

void BM_FloorSlabTestLoop(benchmark::State& state) {
  std::vector<Box> boxes;
  for (const engine::Vector3& c : Centres()) boxes.push_back({c - engine::Vector3(0.5f), c + engine::Vector3(0.5f)});
  const engine::Vector3 inverse = 1.0f / DIRECTION;
  bench::TimeSteadySteps(state, "allocs/cast", [&] {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Box& box : boxes) {
      const engine::Vector3 t1 = (box.min - ORIGIN) * inverse;
      const engine::Vector3 t2 = (box.max - ORIGIN) * inverse;
      const engine::Vector3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
      const float enter = std::max({lo.x, lo.y, lo.z}), exit = std::min({hi.x, hi.y, hi.z});
      if (enter <= exit && enter > 0.0f && enter < nearest) nearest = enter;
    }
    benchmark::DoNotOptimize(nearest);
  });
  state.SetItemsProcessed(state.iterations() * BOXES);
}
BENCHMARK(BM_FloorSlabTestLoop);

void BM_PhysicsRaycast(benchmark::State& state) {
  engine::World world;
  engine::Node& field = engine::Node::Create("Field");
  for (const engine::Vector3& c : Centres()) {
    engine::Node& node = engine::Node::Create("Box", &field);
    node.SetPosition(c);
    node.AddComponent<engine::BoxCollider>();
  }
  world.Frame();
  engine::RaycastHit hit;
  bench::TimeSteadySteps(state, "allocs/cast", [&] {
    benchmark::DoNotOptimize(engine::Physics::Raycast(ORIGIN, DIRECTION, hit, 200.0f, ~0));
  });
  if (hit.distance <= 0.0f) state.SkipWithError("the ray hit nothing");
  state.SetItemsProcessed(state.iterations() * BOXES);
}
BENCHMARK(BM_PhysicsRaycast);

}  // namespace
