/*
 * Tests the loader that turns stored position tiles into one paused particle system per chunk and
 * shows or hides each by its distance from a camera. Settings, tiles and grid are prepared first;
 * the first step then builds the chunks, releases the tiles and measures the grid. Afterwards the
 * distance the camera has moved since the last measurement decides whether nothing, a window or
 * the whole grid is checked again. The particleCtrls list is indexed by y * columns + x and holds
 * null for chunks that were not built. The later tests cover quality changes, the choice of camera
 * and the loader's destruction.
 */
#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "tests/ride/grass/GrassTestSupport.h"

namespace Roadmoor::testing {
namespace {

using Tarnwick::Persistence::QualityConfig;

// Fade 20 + 100 at density 1 on every level.
QualityConfig Quality(float density = 1.0f, float fadeStart = 20.0f, float fadeLength = 100.0f) {
  QualityConfig quality;
  quality.grassQualityR1 = {density, fadeStart, fadeLength};
  // Both records are equal, so the ride number makes no difference to tests that use this helper.
  quality.grassQualityR2 = quality.grassQualityR1;
  return quality;
}

class LoaderTest : public GrassTest {
 protected:
  ParticleGrassLoader& Loader(GrassSystemSettings& grid, engine::Camera* camera = nullptr) {
    return Make<ParticleGrassLoader>("Grass", [&](ParticleGrassLoader& loader) {
      loader.settings = engine::Ref<GrassSystemSettings>(&grid);
      loader.config = std::make_shared<GrassSystemMaterialConfig>();
      loader.posCacheAsset.path = "Grass/Tiles.json";
      loader.cameraReference = engine::Ref<engine::Camera>(camera);
    });
  }
  int ShownCount(ParticleGrassLoader& loader) {
    int shown = 0;
    // Each true adds one; Shown is false for a null entry, so chunks that were not built are not
    // counted.
    for (const auto& ctrl : loader.particleCtrls) shown += Shown(ctrl.get());
    return shown;
  }
};

TEST_F(LoaderTest, ADensityTakesThatShareOfTheFirstRecordsRoundedHalfToEvenAndAtLeast20) {
  struct Case {
    int records;
    float density;
    int particles;  // 0: no chunk
  };
  // 41 * 0.5 = 20.5 rounds to the even 20, which is just enough for a chunk, while 43 * 0.5 = 21.5
  // rounds to 22. 1000 * 0.019 = 19 falls short of 20, and a density of 2 cannot take more than
  // the 30 records there are.
  for (const Case c : {Case{1000, 0.5f, 500}, Case{1000, 0.019f, 0}, Case{41, 0.5f, 20}, Case{43, 0.5f, 22},
                       Case{1000, 0.0f, 0}, Case{30, 2.0f, 30}}) {
    SCOPED_TRACE(::testing::Message() << c.records << " records at " << c.density);
    WriteTiles("Tiles", {{{0, 0}, c.records}});
    auto& grid = Grid({1, 1});
    ParticleGrassLoader& loader = Loader(grid);
    // Can still be set after the loader has woken, because the chunks are built in the step below.
    loader.previewDensity = c.density;
    world.Step();
    ASSERT_EQ(loader.particleCtrls.size(), 1u);
    const ParticleGrassController* chunk = loader.particleCtrls[0].get();
    if (c.particles == 0) {
      EXPECT_EQ(chunk, nullptr);
    } else {
      ASSERT_NE(chunk, nullptr);
      ASSERT_EQ(chunk->psys->particleCount(), c.particles);
      const auto particles = chunk->psys->particles();
      EXPECT_EQ(particles.front().position, Vector3(0.0f));
      // Records are taken from the front in order, not spread over the tile: with 500 particles
      // the last one is Record(499).
      EXPECT_EQ(particles.back().position, Vector3(Record(c.particles - 1)));
    }
    // Both nodes are removed and a step is run, so that the next case builds from its own loader,
    // grid and tile.
    engine::Object::Destroy(&loader.node());
    engine::Object::Destroy(&grid.node());
    world.Step();
  }
}

TEST_F(LoaderTest, AChunkIsAPausedSystemOfStillParticlesUnderTheLoader) {
  // Only the second of the two chunks has a tile, which leaves a null entry at index 0.
  WriteTiles("Tiles", {{{1, 0}, 25}});
  auto& grid = Grid({2, 1});
  auto material = std::make_shared<engine::Material>();
  ParticleGrassLoader& loader = Loader(grid);
  loader.particle_Mat_Low = material;
  loader.startSize = {0.5f, 2.0f, 0.5f};
  loader.scaleHeightByDensity = true;
  world.Step(3);

  ASSERT_EQ(loader.particleCtrls.size(), 2u);
  EXPECT_EQ(loader.particleCtrls[0], nullptr);
  const ParticleGrassController& chunk = *loader.particleCtrls[1];
  EXPECT_EQ(chunk.sceneNode->name(), "Particle Grass chunk x1_y0");
  EXPECT_EQ(chunk.sceneNode->parent(), &loader.node());
  // Two columns make chunks 1024 wide, so chunk 1 runs from x = 0 to 1024 with its centre at 512;
  // the single row is centred on z = 0.
  EXPECT_EQ(chunk.chunkWorldPosition, Vector3(512.0f, 0.0f, 0.0f));
  const engine::ParticleSystem& system = *chunk.psys;
  EXPECT_TRUE(system.isPaused());
  EXPECT_FALSE(system.emissionEnabled);
  EXPECT_EQ(system.maxParticles, 25);
  const engine::Particle& last = system.particles().back();
  EXPECT_EQ(last.position, Vector3(24.0f, 48.0f, 72.0f));  // where the bake put it, after frames
  EXPECT_EQ(last.velocity, Vector3(0.0f));
  EXPECT_EQ(last.remainingLifetime, std::numeric_limits<float>::infinity());
  // With scaleHeightByDensity on, the height depends on the record's w; every test record has w =
  // 1, so it stays at 2.
  EXPECT_EQ(last.startSize3D, Vector3(0.5f, 2.0f, 0.5f));  // density 1: full height
  const engine::ParticleSystemRenderer& renderer = *chunk.psysRenderer;
  EXPECT_EQ(renderer.renderMode, engine::ParticleSystemRenderMode::VerticalBillboard);
  EXPECT_EQ(renderer.alignment, engine::ParticleSystemRenderSpace::View);
  EXPECT_EQ(renderer.shadowCastingMode, engine::ShadowCastingMode::Off);
  ASSERT_EQ(renderer.sharedMaterials.size(), 1u);
  EXPECT_EQ(renderer.sharedMaterials[0], material);
  // The tiles are let go of once the chunks are built.
  EXPECT_FALSE(loader.posCacheAsset.runtimeObj);
}

TEST_F(LoaderTest, SkipCountsLeaveTheOuterRingEmptyWithOneEntryPerChunk) {
  WriteFullGrid("Tiles", {4, 4}, 20);
  auto& grid = Grid({4, 4});
  grid.skipNumNorthChunks = grid.skipNumSouthChunks = grid.skipNumWestChunks = grid.skipNumEastChunks = 1;
  ParticleGrassLoader& loader = Loader(grid);
  world.Step();
  // Skipped chunks still take up an entry, which keeps y * columns + x valid for the chunks that
  // remain.
  ASSERT_EQ(loader.particleCtrls.size(), 16u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const bool inner = x >= 1 && x <= 2 && y >= 1 && y <= 2;
      EXPECT_EQ(Chunk(loader.particleCtrls, 4, x, y) != nullptr, inner) << x << "," << y;
    }
  EXPECT_EQ(loader.CreateChunks(), 0);  // the tiles are gone once built
}

TEST_F(LoaderTest, TheQualityOfRide2ComesFromItsOwnRecord) {
  for (const int ride : {1, 2, 3}) {
    SCOPED_TRACE(ride);
    QualityConfig quality;
    quality.grassQualityR1 = {1.0f, 30.0f, 50.0f};
    quality.grassQualityR2 = {0.5f, 10.0f, 20.0f};
    UseSettings(quality, ride);
    WriteTiles("Tiles", {{{0, 0}, 100}});
    ParticleGrassLoader& loader = Loader(Grid({1, 1}));
    world.Step();
    // Ride 2 gets 10 + 20 = 30 from its own record; rides 1 and 3 both get 30 + 50 = 80 from the
    // first.
    EXPECT_EQ(loader.maxDistance, ride == 2 ? 30.0f : 80.0f);
    EXPECT_EQ(loader.config->fadeStart, ride == 2 ? 10.0f : 30.0f);
    EXPECT_EQ(loader.particleCtrls.at(0)->psys->particleCount(), ride == 2 ? 50 : 100);
    // Everything is removed, including the locator and the settings service, because the next pass
    // creates its own for another ride number.
    for (auto* node : world.world().activeScene().GetRootGameObjects()) engine::Object::Destroy(node);
    world.Step();
  }
}

// 32 × 32 chunks of 64 on the default terrain, camera in chunk (16, 16) at its centre.
class VisibilityTest : public LoaderTest {
 protected:
  VisibilityTest() {
    // The settings service has to exist before the loader's first step, which takes its fade
    // distances from it.
    UseSettings(Quality());
    WriteFullGrid("Tiles", {32, 32}, 20);
    // Chunk 16 starts at -1024 + 16 * 64 = 0, so its centre is at 32 on both axes.
    camera = &CameraAt("Camera", {32.0f, 0.0f, 32.0f});
    loader = &Loader(Grid({32, 32}), camera);
    world.Step();
  }
  void MoveBy(Vector3 offset) {
    camera->node().SetPosition(camera->node().position() + offset);
    world.Step();
  }
  // A chunk far outside every window that claims to be shown: only a pass over the whole
  // grid sets it right.
  ParticleGrassController& Stale() {
    ParticleGrassController& far = *Chunk(loader->particleCtrls, 32, 0, 0);
    // Renderer and flag are set together, because a pass compares its result with the flag and
    // touches the renderer only when the two differ.
    far.psysRenderer->SetEnabled(true);
    far.psysEnabled = true;
    return far;
  }

  engine::Camera* camera = nullptr;
  ParticleGrassLoader* loader = nullptr;
};

TEST_F(VisibilityTest, EveryChunkWithinFadePlusChunkFadeShowsAfterBuilding) {
  EXPECT_EQ(loader->maxDistance, 120.0f);
  int expected = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const ParticleGrassController* chunk = Chunk(loader->particleCtrls, 32, x, y);
      const float dx = chunk->chunkWorldPosition.x - 32.0f, dz = chunk->chunkWorldPosition.z - 32.0f;
      // Fade 120 plus chunk fade 16. A chunk two columns away is at 128 and shows; two columns and
      // one row away is about 143 and does not. That makes 13 chunks in all.
      const bool near = dx * dx + dz * dz <= 136.0f * 136.0f;
      expected += near;
      EXPECT_EQ(Shown(chunk), near) << x << "," << y;
      EXPECT_EQ(chunk->psysEnabled, near);
    }
  EXPECT_EQ(ShownCount(*loader), expected);
}

TEST_F(VisibilityTest, SmallMovesChangeNothingMiddleOnesTheWindowLargeOnesTheWholeGrid) {
  ParticleGrassController& far = Stale();
  // In the window around the camera but out of range.
  ParticleGrassController& windowed = *Chunk(loader->particleCtrls, 32, 13, 13);
  windowed.psysRenderer->SetEnabled(true);
  windowed.psysEnabled = true;

  MoveBy({3.0f, 0.0f, 2.0f});  // 13 in the squared measure: below a quarter chunk (16)
  EXPECT_TRUE(windowed.psysEnabled);
  // The stored position stays put after a small move, so that slow movement adds up: the next step
  // is measured as (4, 3), or 16 + 9 = 25, and not as (1, 1).
  EXPECT_EQ(loader->prevCameraPosition, Vector3(32.0f, 0.0f, 32.0f));

  MoveBy({1.0f, 0.0f, 1.0f});  // 25 from where it was last measured: the window only
  EXPECT_FALSE(windowed.psysEnabled);
  EXPECT_FALSE(windowed.psysRenderer->enabled());
  EXPECT_TRUE(far.psysEnabled);

  // A renderer switched behind the loader's back stays so: only changes are applied.
  ParticleGrassController& centre = *Chunk(loader->particleCtrls, 32, 16, 16);
  centre.psysRenderer->SetEnabled(false);
  MoveBy({8.0f, 0.0f, 0.0f});  // 64: the whole grid
  EXPECT_FALSE(far.psysEnabled);
  EXPECT_FALSE(far.psysRenderer->enabled());
  // The centre chunk is in range and its flag already says so, so the pass leaves the renderer as
  // it was switched above.
  EXPECT_TRUE(centre.psysEnabled);
  EXPECT_FALSE(centre.psysRenderer->enabled());
}

TEST_F(VisibilityTest, TheRangeIsHorizontalAndIncludesItsEnd) {
  const ParticleGrassController& centre = *Chunk(loader->particleCtrls, 32, 16, 16);  // at (32, 0, 32)
  // Exactly 136 away horizontally, which still counts as in range; the 500 in height is ignored.
  MoveBy({136.0f, 500.0f, 0.0f});
  EXPECT_TRUE(Shown(&centre));
  // 136.1 away horizontally. The sideways move of 0.1 squares to only 0.01, below the 16 needed to
  // measure again; it is the drop of 800 that triggers the pass, although height plays no part in
  // the range itself.
  camera->node().SetPosition({168.1f, -300.0f, 32.0f});
  world.Step();
  EXPECT_FALSE(Shown(&centre));
}

TEST_F(VisibilityTest, TheWindowReportsChunksTheListDoesNotHold) {
  // The grid grew after the chunks were built: the window runs past the list.
  GrassSystemSettings& grid = *loader->settings;
  grid.numChunks = {64, 64};
  grid.terrainDim = {4096, 4096};
  // Holds rows 0 to 32 of the 64 columns, 2112 entries in all, so row 33 is the first one past the
  // end.
  loader->particleCtrls.resize(33 * 64);
  camera->node().SetPosition({-1024.0f + 32 * 64 + 8, 0.0f, -1024.0f + 36 * 64});
  // A distance of 5 squares to 25, which leads to a window pass and not a walk of the whole grid.
  loader->prevCameraPosition = camera->node().position() + Vector3(5.0f, 0.0f, 0.0f);
  world.log().Clear();
  world.Step();
  // Row 33, column 28 gives 33 * 64 + 28 = 2140, set against a list size of 2112.
  const auto lines =
      world.log().Matching("[GrassSystem] updating visibility of chunk (28,33) => index 2140/2112");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(lines[0].context, "Grass");
  // Searching backwards from position 0 can match only at the start, so this checks the message's
  // prefix.
  EXPECT_EQ(lines[0].message.rfind("<b>[ParticleGrassLoader.", 0), 0u);
}

TEST_F(LoaderTest, AGridWithoutChunksBuildsNothingAndNeverWalks) {
  auto& camera = CameraAt("Camera", {0.0f, 0.0f, 0.0f});
  ParticleGrassLoader& loader = Loader(Grid({0, 0}), &camera);
  world.Step();
  EXPECT_TRUE(loader.particleCtrls.empty());
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
  camera.node().SetPosition({500.0f, 0.0f, 0.0f});
  world.Step(2);
  // The count stays at one: the camera's move and two more steps log nothing further.
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1);
}

TEST_F(LoaderTest, ALoaderOffForShortFadesRebuildsOnAQualityChangeButStaysHidden) {
  // A total fade of 0.05 is short enough for the loader to disable itself, though it still builds
  // its chunks.
  auto& service = UseSettings(Quality(1.0f, 0.0f, 0.05f));
  WriteFullGrid("Tiles", {2, 2}, 20);
  auto& camera = CameraAt("Camera", {0.0f, 0.0f, 0.0f});
  ParticleGrassLoader& loader = Loader(Grid({2, 2}), &camera);
  world.Step();
  EXPECT_FALSE(loader.enabled());
  ASSERT_EQ(loader.particleCtrls.size(), 4u);
  // This reference turns false once the node is destroyed, which is how the rebuild is detected
  // below.
  const engine::Ref<engine::Node> first = loader.particleCtrls[0]->sceneNode;

  // The service holds this same object for every level, so the edit reaches it without registering
  // anything again.
  qualityConfig->grassQualityR1 = {1.0f, 500.0f, 500.0f};
  service.Settings()->OnApplyQualitySettings.Invoke();
  world.Step(2);
  EXPECT_FALSE(first);  // rebuilt
  ASSERT_EQ(loader.particleCtrls.size(), 4u);
  EXPECT_EQ(loader.maxDistance, 1000.0f);
  // The chunk centres are about 724 from the camera, well inside the new distance of 1000. They
  // stay hidden because the disabled loader does not measure them.
  EXPECT_EQ(ShownCount(loader), 0);
}

TEST_F(LoaderTest, InARideTheWorldCameraIsTheReferenceAndGrassReduceIsAnswered) {
  UseSettings(Quality());
  WriteFullGrid("Tiles", {32, 32}, 20);
  world.CreateWith<UpdateManager>("UpdateManager");
  engine::Node& root = world.CreateNode("GameManager");
  // Inactive while the components are wired together, so that the manager wakes with its
  // references set.
  root.SetActive(false);
  auto& live = root.AddComponent<AssetRegistrationAccess>();
  auto& integrity = root.AddComponent<AssetRegistrationAccess>();
  auto& narrative = root.AddComponent<NarrativeSystemManager>();
  auto& cameras = root.AddComponent<CameraManager>();
  auto& manager = root.AddComponent<GameManager>();
  manager.assetRegistrationAccess = &live;
  manager.assetRegistrationAccessIntegrityCheck = &integrity;
  manager.narrativeSystemManager = &narrative;
  manager.cameraManager = &cameras;
  root.SetActive(true);
  auto& elsewhere = CameraAt("Camera", {32.0f, 0.0f, 32.0f});
  ParticleGrassLoader& loader = Loader(Grid({32, 32}), &elsewhere);
  world.Step();
  // The reference camera stands over chunk (16, 16) and would show it if it were used; during a
  // ride the loader waits for the world camera instead.
  EXPECT_EQ(ShownCount(loader), 0);  // no world camera yet: nothing measured

  auto& player = world.CreateWith<RegisteredCamera>("Player Camera");
  player.node().SetPosition({-992.0f, 0.0f, -992.0f});  // over chunk (0, 0)
  cameras._registeredPlayerCamera = &player;
  world.Step();
  EXPECT_TRUE(Shown(Chunk(loader.particleCtrls, 32, 0, 0)));
  EXPECT_FALSE(Shown(Chunk(loader.particleCtrls, 32, 16, 16)));

  // Sent once while the loader is alive and once after its destruction; the second must find no
  // handler.
  narrative.eventSystem.SendEvent("Grass.Reduce");
  world.Step();
  engine::Object::Destroy(&loader.node());
  world.Step();
  // A handler left behind would reach the destroyed loader (the sanitizer's catch).
  world.log().Clear();
  narrative.eventSystem.SendEvent("Grass.Reduce");
  world.Step();
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
}

TEST_F(LoaderTest, OutsideARideTheLastPlayerCameraWinsOverTheReference) {
  WriteFullGrid("Tiles", {32, 32}, 20);
  auto& reference = CameraAt("Camera", {32.0f, 0.0f, 32.0f});
  CameraAt("Player Camera", {500.0f, 0.0f, 500.0f});
  // Created last, so this one is chosen over the other camera of the same name, and chunk (0, 0)
  // beneath it shows.
  CameraAt("Player Camera", {-992.0f, 0.0f, -992.0f});
  ParticleGrassLoader& loader = Loader(Grid({32, 32}), &reference);
  world.Step();
  EXPECT_TRUE(Shown(Chunk(loader.particleCtrls, 32, 0, 0)));
  EXPECT_FALSE(Shown(Chunk(loader.particleCtrls, 32, 16, 16)));
}

}  // namespace
}  // namespace Roadmoor::testing
