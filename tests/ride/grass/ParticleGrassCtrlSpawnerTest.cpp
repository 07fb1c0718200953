/*
 * Tests the spawner in its two roles: sampling grass positions from ground colliders and a density
 * mask, and building chunks from stored tiles and switching them by camera distance. The bake
 * tests call the sampling directly, with run-time chunks turned off by a zero distance. The chunk
 * tests write the tiles, create the update manager and terrain, and only then wake the spawner;
 * its chunks exist after the first step. That step measures the whole grid, and later ones only a
 * window around the camera unless the camera is replaced.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "ride/grass/PositionCacheTiles.h"
#include "tests/ride/grass/GrassTestSupport.h"

namespace Roadmoor::testing {
namespace {

// One chunk of 64 × 64 with its corner at the world origin.
class BakeTest : public GrassTest {
 protected:
  BakeTest() {
    spawner = &Make<ParticleGrassCtrlSpawner>("Spawner", [](ParticleGrassCtrlSpawner& s) {
      s.terrainDim = {64, 64};
      s.terrainPos = Vector3(0.0f);
      s.numChunks = {1, 1};
      s.numParticlesPerChunk = 200;
      s.offsetY = 0.1f;
      s.maxDistance = 0.0f;  // no chunks built at run time
    });
    // The calculator must describe the same grid as the spawner, since CalcPositions is handed
    // both. Asking for chunk (0, 0) makes it the one that points are placed in.
    calculator.numChunks = {1, 1};
    calculator.terrainDim = {64, 64};
    calculator.terrainPos = Vector3(0.0f);
    calculator.CalcWorldPositionOfChunk({0, 0});
  }
  // Flat ground at `height` over the chunk, on the layer named.
  engine::TerrainCollider& Ground(float height, const char* layer = "Terrain") {
    auto& ground = world.CreateWith<engine::TerrainCollider>("Ground");
    ground.node().SetLayer(engine::LayerMask::NameToLayer(layer));
    ground.resolution = {3, 3};
    ground.size = {64.0f, 64.0f};
    // One height for each of the 3 × 3 grid points; a change of resolution needs a matching count.
    ground.heights.assign(9, height);
    return ground;
  }
  void Mask(float red) {
    spawner->densityMask =
        std::make_shared<engine::Texture2D>(2, 2, std::vector<engine::Color>(4, {red, 0, 0, 1}));
  }

  ParticleGrassCtrlSpawner* spawner = nullptr;
  GrassPositionCalculator calculator;
};

TEST_F(BakeTest, SamplesLandOnTheGroundAtTheirDensityPlusTheOffset) {
  Ground(-3.0f);
  Mask(0.75f);
  int count = 0;
  const std::vector<Vector4> positions = spawner->CalcPositions({0, 0}, calculator, count);
  ASSERT_EQ(positions.size(), 200u);
  // A mask of 0.75 does not thin out the samples: all 200 are kept, and the density is stored in w
  // instead.
  ASSERT_EQ(count, 200);
  for (const Vector4& p : positions) {
    // Ground at -3 plus the offset of 0.1.
    EXPECT_NEAR(p.y, -2.9f, 1e-5f);
    EXPECT_EQ(p.w, 0.75f);
    EXPECT_TRUE(p.x >= 0.0f && p.x <= 64.0f && p.z >= 0.0f && p.z <= 64.0f);
  }
  // What the tiles keep of it reads back the same.
  PositionCacheTiles tiles;
  tiles.CreatePositionCache(0, 0).ToBytes(positions, count);
  EXPECT_EQ(tiles.GetPositionCache(0, 0)->ToArray(0), positions);
}

TEST_F(BakeTest, SamplesWithoutDensityGroundOrOverNoGrassAreLeftOut) {
  Mask(1.0f);
  // Starts at -1 so that the zero expected below must have been written by the call.
  int count = -1;
  spawner->CalcPositions({0, 0}, calculator, count);
  EXPECT_EQ(count, 0);  // no ground at all

  engine::TerrainCollider& deep = Ground(-401.0f);  // 501 below the ray's start
  spawner->CalcPositions({0, 0}, calculator, count);
  EXPECT_EQ(count, 0);

  // The same ground is raised back within the ray's reach, so that only the box can remove samples
  // from here on.
  deep.heights.assign(9, -3.0f);
  // A trigger on "NoGrass" over the half x < 32 takes those samples.
  auto& keepOut = world.CreateWith<engine::BoxCollider>("Pond");
  keepOut.node().SetLayer(engine::LayerMask::NameToLayer("NoGrass"));
  keepOut.isTrigger = true;
  // Covers x from 0 to 32 and all of z, with its top at y = 0.5. That is above the ground at -3,
  // so a ray from above meets the box first.
  keepOut.center = {16.0f, 0.0f, 32.0f};
  keepOut.size = {32.0f, 1.0f, 64.0f};
  const std::vector<Vector4> positions = spawner->CalcPositions({0, 0}, calculator, count);
  // Half of the 200 samples, about 100, should remain; the wide bounds leave room for an uneven
  // spread.
  EXPECT_GT(count, 50);
  EXPECT_LT(count, 150);
  for (int i = 0; i < count; ++i) EXPECT_GE(positions[static_cast<std::size_t>(i)].x, 32.0f);

  Mask(0.0f);
  spawner->CalcPositions({0, 0}, calculator, count);
  EXPECT_EQ(count, 0);
}

// 8 × 8 chunks of 64 on a 512 × 512 terrain at the origin, a tile of 30 records in each.
class SpawnerTest : public GrassTest {
 protected:
  ParticleGrassCtrlSpawner& Spawner(engine::Camera* camera, float density = 1.0f) {
    WriteFullGrid("Tiles", {8, 8}, 30);
    world.CreateWith<UpdateManager>("UpdateManager");
    terrain = &world.CreateWith<engine::Terrain>("Terrain");
    return Make<ParticleGrassCtrlSpawner>("Spawner", [&](ParticleGrassCtrlSpawner& s) {
      s.terrain = engine::Ref<engine::Terrain>(terrain);
      s.terrainDim = {512, 512};
      s.terrainPos = Vector3(0.0f);
      s.numChunks = {8, 8};
      s.maxDistance = 100.0f;  // with chunkFade 16: 116, two chunks and a bit
      // Given without an extension, this finds the same tiles file that the loader tests name with
      // ".json".
      s.posCacheAsset.path = "Grass/Tiles";
      s.previewDensity = density;
      s.cameraReference = engine::Ref<engine::Camera>(camera);
    });
  }
  engine::Terrain* terrain = nullptr;
};

TEST_F(SpawnerTest, ADensityOfNothingTakesEveryRecordWhereTheLoaderTakesNone) {
  ParticleGrassCtrlSpawner& spawner = Spawner(nullptr, 0.0f);
  world.Step();
  ASSERT_EQ(spawner.particleCtrls.size(), 64u);
  for (const auto& chunk : spawner.particleCtrls) {
    ASSERT_NE(chunk, nullptr);
    // Density 0 keeps all 30 records here, while the loader builds no chunk at that density.
    EXPECT_EQ(chunk->psys->particleCount(), 30);
    EXPECT_EQ(chunk->psysRenderer->renderMode, engine::ParticleSystemRenderMode::Billboard);
  }
  // Building the grass also turns off the terrain's own trees and foliage.
  EXPECT_FALSE(terrain->drawTreesAndFoliage);
}

TEST_F(SpawnerTest, TheFirstFrameWalksTheGridAndLaterOnesAWindowShortOfTheLastRowAndColumn) {
  auto& camera = CameraAt("Camera", {2000.0f, 0.0f, 2000.0f});
  ParticleGrassCtrlSpawner& spawner = Spawner(&camera);
  // Built shown; the first update hides all of them, far from the camera.
  world.Step();
  for (const auto& chunk : spawner.particleCtrls) EXPECT_FALSE(Shown(chunk.get()));

  camera.node().SetPosition({480.0f, 0.0f, 480.0f});  // over chunk (7, 7), the grid's corner
  world.Step();
  // Chunk (6, 6) has its centre at (416, 416), 64 away on both axes: about 90.5, inside the range
  // of 116.
  EXPECT_TRUE(Shown(Chunk(spawner.particleCtrls, 8, 6, 6)));
  for (int i = 0; i < 8; ++i) {
    // Chunk (7, 7) is directly under the camera, yet the window ends before the last row and
    // column, so these chunks keep the hidden state from the first step.
    EXPECT_FALSE(Shown(Chunk(spawner.particleCtrls, 8, 7, i))) << "column 7, row " << i;
    EXPECT_FALSE(Shown(Chunk(spawner.particleCtrls, 8, i, 7))) << "row 7, column " << i;
  }

  // Another camera: the whole grid again.
  spawner.cameraReference = engine::Ref<engine::Camera>(&CameraAt("Other", {480.0f, 0.0f, 480.0f}));
  world.Step();
  EXPECT_TRUE(Shown(Chunk(spawner.particleCtrls, 8, 7, 7)));
}

TEST_F(SpawnerTest, TheFirstFrameAppliesTheRidesGrassQualityOnce) {
  Tarnwick::Persistence::QualityConfig quality;
  quality.grassQualityR1 = {1.0f, 30.0f, 50.0f};
  quality.grassQualityR2 = {0.5f, 10.0f, 20.0f};
  UseSettings(quality, 2);
  auto config = std::make_shared<GrassSystemMaterialConfig>();
  ParticleGrassCtrlSpawner& spawner = Spawner(nullptr);
  // Set after the spawner has woken but before the first step, which is when the quality is
  // applied.
  spawner.config = config;
  world.Step();
  // Ride 2 uses the second record: 10 + 20 = 30 replaces the distance of 100 set by the fixture.
  EXPECT_EQ(spawner.maxDistance, 30.0f);
  EXPECT_EQ(config->fadeLength, 20.0f);
  EXPECT_EQ(spawner.particleCtrls.at(0), nullptr);  // half of 30: too few positions
  ASSERT_TRUE(spawner.qconfig);
  EXPECT_EQ(spawner.qconfig->grassQualityR2.faseLength, 20.0f);
}

}  // namespace
}  // namespace Roadmoor::testing
