#pragma once
// Grass built in code over a content folder of its own: the position cache is written as
// the tiles file the game loads (records little-endian, two hex digits per byte), the
// settings service holds one quality configuration for every level, and the loader and the
// spawner are set up before they wake.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/data/Content.h"
#include "engine/data/EngineTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/testing/AddBeforeWaking.h"
#include "engine/testing/HeadlessWorld.h"
#include "flow/GameConfig.h"
#include "flow/RideRootTypes.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "framework/updates/Hubs.h"
#include "ride/RideTypes.h"
#include "ride/grass/ParticleGrassCtrlSpawner.h"
#include "ride/grass/ParticleGrassLoader.h"
#include "tests/engine/app/TempFolder.h"

namespace Roadmoor::testing {

using engine::Vector2Int;
using engine::Vector3;
using engine::Vector4;

// The record at index i of a tile: x = i, y = 2i, z = 3i, density 1.
inline Vector4 Record(int i) {
  const auto f = static_cast<float>(i);
  return {f, 2 * f, 3 * f, 1.0f};
}

// Two hex digits per byte, each float little-endian, whatever the host.
inline std::string HexRecords(const std::vector<Vector4>& records) {
  std::string hex;
  for (const Vector4& r : records)
    for (int axis = 0; axis < 4; ++axis) {
      std::uint32_t bits;
      std::memcpy(&bits, &r[axis], 4);
      for (int b = 0; b < 4; ++b, bits >>= 8) hex += fmt::format("{:02x}", bits & 0xff);
    }
  return hex;
}

class GrassTest : public ::testing::Test {
 protected:
  GrassTest() {
    engine::RegisterEngineTypes();
    engine::RegisterRenderTypes();
    engine::RegisterPhysicsTypes();
    RegisterRideRootTypes();
    RegisterRideTypes();
    Write("build.json", R"({"scenes": [], "layers": {"Terrain": 9, "NoGrass": 10}})");
    content = std::make_unique<engine::Content>(world.world(), folder.path());
  }
  ~GrassTest() override { engine::LayerMask::Reset(); }

  void Write(const std::string& path, const std::string& text) {
    const auto full = folder.path() / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
  }

  // Resources/Grass/<name>.json with `count` records (Record(0..count-1)) in each tile.
  void WriteTiles(const std::string& name, const std::vector<std::pair<Vector2Int, int>>& tiles) {
    std::string xy, caches;
    for (const auto& [tile, count] : tiles) {
      std::vector<Vector4> records;
      for (int i = 0; i < count; ++i) records.push_back(Record(i));
      xy += fmt::format("{}[{}, {}]", xy.empty() ? "" : ", ", tile.x, tile.y);
      caches += fmt::format(R"({}{{"numElems": {}, "positionsBytes": "{}"}})", caches.empty() ? "" : ", ",
                            count, HexRecords(records));
    }
    Write(
        "Resources/Grass/" + name + ".json",
        fmt::format(
            R"({{"type": "Roadmoor.PositionCacheTiles", "fields": {{"tileXY": [{}], "cacheTiles": [{}]}}}})",
            xy, caches));
  }
  // Every chunk of a columns × rows grid, each with `count` records.
  void WriteFullGrid(const std::string& name, Vector2Int grid, int count) {
    std::vector<std::pair<Vector2Int, int>> tiles;
    for (int y = 0; y < grid.y; ++y)
      for (int x = 0; x < grid.x; ++x) tiles.push_back({{x, y}, count});
    WriteTiles(name, tiles);
  }

  // The locator with a settings service whose every level has `quality`; the ride number
  // given (0: none).
  Tarnwick::Persistence::SettingsService& UseSettings(const Tarnwick::Persistence::QualityConfig& quality,
                                                      int rideNumber = 1) {
    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    auto& service = world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
    service.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    qualityConfig = std::make_shared<Tarnwick::Persistence::QualityConfig>(quality);
    service.qualityConfigs.assign(6, qualityConfig);
    locator.Register(service);
    if (gameConfig) content->Unload(*gameConfig);
    Write("Config/Game.json",
          fmt::format(R"({{"type": "GameConfig", "fields": {{"currentRideIndex": {}}}}})", rideNumber - 1));
    gameConfig = std::dynamic_pointer_cast<GameConfig>(
        content->LoadAsset("Config/Game.json", engine::AssetKind::Config));
    return service;
  }

  // Columns × rows chunks on the default 2048 × 2048 terrain.
  GrassSystemSettings& Grid(Vector2Int numChunks) {
    auto& grid = world.CreateWith<GrassSystemSettings>("Grass Settings");
    grid.numChunks = numChunks;
    return grid;
  }

  // A component of type T on a new node, set up before it wakes.
  template <class T, class Setup>
  T& Make(const std::string& name, Setup&& setup) {
    return engine::testing::AddBeforeWaking<T>(world.CreateNode(name), setup);
  }

  engine::Camera& CameraAt(const std::string& name, Vector3 position) {
    auto& camera = world.CreateWith<engine::Camera>(name);
    camera.node().SetPosition(position);
    return camera;
  }

  // Chunk (x, y) of a grid with `columns` columns; null for an empty chunk.
  static ParticleGrassController* Chunk(std::vector<std::unique_ptr<ParticleGrassController>>& ctrls,
                                        int columns, int x, int y) {
    return ctrls.at(static_cast<std::size_t>(y * columns + x)).get();
  }
  static bool Shown(const ParticleGrassController* chunk) {
    return chunk && chunk->psysRenderer && chunk->psysRenderer->enabled();
  }

  engine::testing::HeadlessWorld world;
  engine::testing::TempFolder folder;
  std::unique_ptr<engine::Content> content;
  std::shared_ptr<Tarnwick::Persistence::QualityConfig> qualityConfig;
  std::shared_ptr<GameConfig> gameConfig;
};

}  // namespace Roadmoor::testing
