// The instancing benchmark component (testDMII): building its buffers for 1,000,000 instances
// (the random draws, both 16-byte buffers made and filled, the arguments), in ns per instance,
// against the floor of the same random draws written into two plain std::vectors of 16-byte
// records; and a steady frame (count unchanged), with heap allocations per frame, whose goal
// is none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/ui/Text.h"
#include "platform/testDMII.h"

namespace {

constexpr int INSTANCES = 1000000;

// The per-frame hook, callable without the engine's frame.
struct TimedInstancing : Roadmoor::testDMII {
  using testDMII::Update;
};

struct Instancing {
  Instancing() {
    engine::Log::SetStderrEnabled(false);
    mesh->triangles.assign(36, 0);
    engine::Node& node = world.CreateNode("Bench");
    node.SetActive(false);
    bench = &node.AddComponent<TimedInstancing>();
    bench->instanceMesh = mesh;
    bench->instanceMaterial = material;
    bench->txtOutput = &text;
    node.SetActive(true);
    world.Step();
  }

  engine::testing::HeadlessWorld world;
  std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  engine::Text& text = world.CreateWith<engine::Text>("Output");
  TimedInstancing* bench = nullptr;
};

// Seconds per instance scaled to nanoseconds: the rate of billions of instances, inverted.
void ReportPerInstance(benchmark::State& state) {
  state.counters["ns/instance"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * INSTANCES * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_InstancingBufferBuild(benchmark::State& state) {
  Instancing p;
  int count = INSTANCES;
  for (auto _ : state) {
    // A count one apart from the last build's makes the frame rebuild.
    count = count == INSTANCES ? INSTANCES + 1 : INSTANCES;
    p.bench->instanceCount = count;
    p.bench->Update();
  }
  benchmark::DoNotOptimize(p.bench->positionBuffer());
  ReportPerInstance(state);
}
BENCHMARK(BM_InstancingBufferBuild)->Unit(benchmark::kMillisecond);

// The floor: the same draws into two plain vectors of 16-byte records, kept between runs.
void BM_PlainVectorDrawsFloor(benchmark::State& state) {
  struct Record {
    float x, y, z, w;
  };
  static_assert(sizeof(Record) == 16);
  engine::testing::HeadlessWorld world;
  engine::Random& random = engine::Random::Shared();
  const engine::Color base{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<Record> positions(INSTANCES + 1);
  std::vector<Record> colors(INSTANCES + 1);
  int count = INSTANCES;
  for (auto _ : state) {
    count = count == INSTANCES ? INSTANCES + 1 : INSTANCES;
    for (int i = 0; i < count; ++i) {
      const float angle = random.Range(0.0f, std::numbers::pi_v<float> * 2.0f);
      const float distance = random.Range(20.0f, 100.0f);
      const float height = random.Range(-2.0f, 2.0f);
      const float size = random.Range(0.05f, 0.25f);
      positions[static_cast<std::size_t>(i)] = {std::sin(angle) * distance, height,
                                                std::cos(angle) * distance, size};
      const engine::Color c = base * (1.0f - distance / 150.0f) * random.Range(0.25f, 1.0f);
      colors[static_cast<std::size_t>(i)] = {c.r, c.g, c.b, c.a};
    }
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(colors.data());
  }
  ReportPerInstance(state);
}
BENCHMARK(BM_PlainVectorDrawsFloor)->Unit(benchmark::kMillisecond);

void BM_InstancingSteadyFrame(benchmark::State& state) {
  Instancing p;
  bench::TimeSteadySteps(state, "allocs/frame", [&] { p.bench->Update(); });
  benchmark::DoNotOptimize(p.bench->positionBuffer());
}
BENCHMARK(BM_InstancingSteadyFrame);

}  // namespace
