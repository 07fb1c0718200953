// Particle grass. (a) Visibility of a 64 × 64 grid of chunks (32 units each on the default
// terrain) along a camera path: every frame the camera moves 4 units (a window pass), every
// 16th frame 6 units (a pass over the whole grid); reported per chunk tested, against a
// floor that runs the same passes as a plain loop over a std::vector of chunk centres with
// the same distance test, and as heap allocations per pass. (b) Building 32 × 32 chunks of
// 2,000 cached records each from tiles in memory, in MB of records a second, against a
// floor that only decodes the same bytes into a std::vector of 4D vectors.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessWorld.h"
#include "ride/grass/ParticleGrassLoader.h"

namespace {

using engine::Vector3;
using engine::Vector4;

constexpr int VISIBILITY_GRID = 64;
constexpr int BUILD_GRID = 32;
constexpr int RECORDS = 2000;
constexpr float FADE = 120.0f;  // fade start + length
constexpr float CHUNK_FADE = 16.0f;
constexpr int PATH_PERIOD = 16;
constexpr long PATH_LAP = 400;

// Exposes the per-frame pass, which the bench calls itself instead of stepping the world
// (a frame would add every chunk's paused particle system to the measure).
class BenchLoader final : public Roadmoor::ParticleGrassLoader {
 public:
  using ParticleGrassLoader::Update;
};

std::shared_ptr<Roadmoor::PositionCacheTiles> Tiles(int grid, int records) {
  auto tiles = std::make_shared<Roadmoor::PositionCacheTiles>();
  std::vector<Vector4> positions(static_cast<std::size_t>(records));
  for (int y = 0; y < grid; ++y)
    for (int x = 0; x < grid; ++x) {
      for (int i = 0; i < records; ++i)
        positions[static_cast<std::size_t>(i)] = {static_cast<float>(x * 64 + i % 64), 0.0f,
                                                  static_cast<float>(y * 64 + i / 64), 1.0f};
      tiles->CreatePositionCache(x, y).ToBytes(positions, records);
    }
  return tiles;
}

struct Grass {
  explicit Grass(int grid, int records) {
    engine::Log::SetStderrEnabled(false);
    settings = &world.CreateWith<Roadmoor::GrassSystemSettings>("Grass Settings");
    settings->numChunks = {grid, grid};
    camera = &world.CreateWith<engine::Camera>("Camera");
    engine::Node& node = world.CreateNode("Grass");
    node.SetActive(false);
    loader = &node.AddComponent<BenchLoader>();
    loader->settings = engine::Ref<Roadmoor::GrassSystemSettings>(settings);
    loader->cameraReference = engine::Ref<engine::Camera>(camera);
    loader->maxDistance = FADE;
    loader->chunkFade = CHUNK_FADE;
    node.SetActive(true);
    tiles = Tiles(grid, records);
  }

  engine::testing::HeadlessWorld world;
  Roadmoor::GrassSystemSettings* settings = nullptr;
  engine::Camera* camera = nullptr;
  BenchLoader* loader = nullptr;
  std::shared_ptr<Roadmoor::PositionCacheTiles> tiles;
};

// The camera's path: along x across the terrain and back to its start.
Vector3 PathPoint(long frame) {
  static constexpr float START = -900.0f;
  const long lap = frame % PATH_LAP;
  const long jumps = lap / PATH_PERIOD;
  return {START + 4.0f * static_cast<float>(lap) + 2.0f * static_cast<float>(jumps), 3.0f, 11.0f};
}

// The loader's passes done bare: the same threshold, window and distance test over a plain
// list of centres and flags. Returns the chunks tested.
struct FloorGrid {
  FloorGrid() {
    const float dim = 2048.0f / VISIBILITY_GRID;
    for (int y = 0; y < VISIBILITY_GRID; ++y)
      for (int x = 0; x < VISIBILITY_GRID; ++x)
        centres.push_back({-1024.0f + dim * (static_cast<float>(x) + 0.5f), 0.0f,
                           -1024.0f + dim * (static_cast<float>(y) + 0.5f)});
    shown.assign(centres.size(), 0);
  }
  long Pass(const Vector3& point) {
    const int dim = 2048 / VISIBILITY_GRID;
    const Vector3 moved = previous - point;
    const float moved2 = glm::dot(moved, moved);
    if (moved2 < static_cast<float>(dim / 4)) return 0;
    previous = point;
    const float R = FADE + CHUNK_FADE;
    if (moved2 >= static_cast<float>(dim))
      return Test(0, VISIBILITY_GRID - 1, 0, VISIBILITY_GRID - 1, point, R * R);
    const int reach = static_cast<int>(std::ceil(FADE / dim) + std::ceil(CHUNK_FADE / dim)) + 1;
    const int cx = static_cast<int>(std::nearbyint((point.x + 1024.0f) / dim));
    const int cy = static_cast<int>(std::nearbyint((point.z + 1024.0f) / dim));
    return Test(std::max(cy - reach, 0), std::min(cy + reach, VISIBILITY_GRID - 1), std::max(cx - reach, 0),
                std::min(cx + reach, VISIBILITY_GRID - 1), point, R * R);
  }
  long Test(int row0, int row1, int col0, int col1, const Vector3& point, float r2) {
    long tested = 0;
    for (int row = row0; row <= row1; ++row)
      for (int col = col0; col <= col1; ++col, ++tested) {
        const auto i = static_cast<std::size_t>(row * VISIBILITY_GRID + col);
        const float dx = point.x - centres[i].x, dz = point.z - centres[i].z;
        const char visible = dx * dx + dz * dz <= r2;
        if (visible != shown[i]) shown[i] = visible;
      }
    return tested;
  }

  std::vector<Vector3> centres;
  std::vector<char> shown;
  Vector3 previous{std::numeric_limits<float>::infinity()};
};

void ReportVisibility(benchmark::State& state, long tested, std::size_t allocationsBefore) {
  state.counters["per chunk tested"] = benchmark::Counter(
      static_cast<double>(tested), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs/pass"] = static_cast<double>(bench::AllocationCount() - allocationsBefore) /
                                  static_cast<double>(state.iterations());
}

void BM_GrassVisibility(benchmark::State& state) {
  Grass grass(VISIBILITY_GRID, 20);
  grass.loader->posCache = grass.tiles;
  grass.loader->CreateChunks();
  grass.loader->posCache.reset();
  grass.loader->isInitialized = true;
  grass.loader->prevCameraPosition = Vector3(std::numeric_limits<float>::infinity());
  const int dim = grass.settings->chunkDim().x;
  const int reach = static_cast<int>(std::ceil(FADE / dim) + std::ceil(CHUNK_FADE / dim)) + 1;
  grass.loader->maxChunkDist = {reach, reach};
  // The chunks each frame of a lap tests, as the bare passes count them (from the second
  // lap, once the first frame's pass over everything is behind).
  FloorGrid counter;
  std::vector<long> testedInFrame(PATH_LAP);
  for (long frame = 0; frame < 2 * PATH_LAP; ++frame)
    testedInFrame[static_cast<std::size_t>(frame % PATH_LAP)] = counter.Pass(PathPoint(frame));
  long frame = 0, tested = 0;
  for (; frame < PATH_LAP; ++frame) {
    grass.camera->node().SetPosition(PathPoint(frame));
    grass.loader->Update();
  }
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    grass.camera->node().SetPosition(PathPoint(frame));
    grass.loader->Update();
    tested += testedInFrame[static_cast<std::size_t>(frame++ % PATH_LAP)];
  }
  ReportVisibility(state, tested, allocations);
}
BENCHMARK(BM_GrassVisibility);

void BM_GrassVisibilityFloor(benchmark::State& state) {
  FloorGrid grid;
  long frame = 0, tested = 0;
  for (; frame < PATH_LAP; ++frame) grid.Pass(PathPoint(frame));
  const auto allocations = bench::AllocationCount();
  for (auto _ : state) {
    tested += grid.Pass(PathPoint(frame++));
    benchmark::DoNotOptimize(grid.shown.data());
  }
  ReportVisibility(state, tested, allocations);
}
BENCHMARK(BM_GrassVisibilityFloor);

constexpr double RECORD_BYTES =
    double(BUILD_GRID) * BUILD_GRID * RECORDS * Roadmoor::PositionCache::RECORD_SIZE;

void BM_GrassBuildChunks(benchmark::State& state) {
  Grass grass(BUILD_GRID, RECORDS);
  for (auto _ : state) {
    grass.loader->posCache = grass.tiles;
    benchmark::DoNotOptimize(grass.loader->CreateChunks());
    state.PauseTiming();
    grass.loader->posCache.reset();
    grass.loader->ClearGrass();
    grass.world.Step();  // frees the destroyed chunks
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(RECORD_BYTES * static_cast<double>(state.iterations())));
}
BENCHMARK(BM_GrassBuildChunks)->Unit(benchmark::kMillisecond);

void BM_GrassDecodeFloor(benchmark::State& state) {
  static_assert(std::endian::native == std::endian::little, "the floor copies the records as they are");
  const auto tiles = Tiles(BUILD_GRID, RECORDS);
  std::vector<Vector4> positions;
  for (auto _ : state) {
    for (const Roadmoor::PositionCache& tile : tiles->cacheTiles) {
      positions.resize(static_cast<std::size_t>(tile.numElems));
      std::memcpy(positions.data(), tile.positionsBytes.data(), positions.size() * sizeof(Vector4));
      benchmark::DoNotOptimize(positions.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(RECORD_BYTES * static_cast<double>(state.iterations())));
}
BENCHMARK(BM_GrassDecodeFloor)->Unit(benchmark::kMillisecond);

}  // namespace
