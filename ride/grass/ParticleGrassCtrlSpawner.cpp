/*
 * Spawns the grass chunks of a terrain from baked positions and shows those near the camera. Start
 * takes the quality settings, then Initialize loads the cache, creates one list entry per grid
 * cell and releases the cache. From then on the update hub calls UpdateVisibility, which checks
 * every chunk after a camera change and otherwise just a window around the viewpoint. The window
 * finds chunks by index, so the order in which CreateChunks fills particleCtrls must stay row by
 * row. CalcPositions serves the bake, scattering random points and dropping them onto the ground.
 */
#include "ride/grass/ParticleGrassCtrlSpawner.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/physics/Physics.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "ride/grass/GrassChunks.h"
#include "ride/grass/GrassPositionEvaluator.h"

namespace Roadmoor {
namespace {

using Tarnwick::Persistence::QualityConfig;

// Points start at height 0, so the ray runs from 100 down to -400; ground outside that range gets
// no grass.
constexpr float BAKE_RAY_HEIGHT = 100.0f;
constexpr float BAKE_RAY_LENGTH = 500.0f;

}  // namespace

// The calculator must already have been asked for this chunk's world position, as the points are
// placed in the chunk it remembers; the index passed here is not used. The list keeps its full
// size, and only its first count entries hold results.
std::vector<engine::Vector4> ParticleGrassCtrlSpawner::CalcPositions(
    engine::Vector2Int, const GrassPositionCalculator& calculator, int& count) const {
  const GrassPositionEvaluator evaluator{densityMask, densityMask2};
  std::vector<engine::Vector4> positions(static_cast<std::size_t>(std::max(numParticlesPerChunk, 0)));
  const int layerMask = engine::LayerMask::GetMask(layers);
  const int noGrass = engine::LayerMask::NameToLayer("NoGrass");
  engine::Random& random = engine::Random::Shared();
  count = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const engine::Vector2 p(random.value(), random.value());
    float density = 0.0f;
    // The cheap mask test comes first, so points without density cost no ray.
    if (!evaluator.TestAgainstDensity(calculator.CalcUVPos(p), density)) continue;
    const engine::Vector3 w = calculator.CalcPosWS(p);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast({w.x, w.y + BAKE_RAY_HEIGHT, w.z}, {0.0f, -1.0f, 0.0f}, hit,
                                  BAKE_RAY_LENGTH, layerMask, engine::QueryTriggerInteraction::Collide))
      continue;
    // A surface on the NoGrass layer blocks grass only if layers includes that layer; otherwise
    // the ray passes through it.
    if (hit.transform()->layer() == noGrass) continue;
    positions[static_cast<std::size_t>(count++)] = {w.x, hit.point.y + offsetY, w.z, density};
  }
  return positions;
}

void ParticleGrassCtrlSpawner::Awake() {
  // Without a service locator the service stays unset, and the component works with its own
  // maxDistance and previewDensity.
  if (Tarnwick::Services::ServiceLocator::IsInstantiated())
    settingsService = engine::Ref<Tarnwick::Persistence::SettingsService>(
        Tarnwick::Services::ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>());
}

void ParticleGrassCtrlSpawner::Start() {
  if (Tarnwick::Persistence::SettingsService* service = settingsService.Get()) {
    qconfig = service->GetCurrentQualityConfig();
    if (config) {
      grassQuality = GetGrassQuality(*qconfig);
      config->UseQualityConfig(grassQuality.fadeStart, grassQuality.faseLength);
      // Grass is fully faded at this distance, so it also limits visibility: 20 + 100 gives 120.
      maxDistance = config->fadeStart + config->fadeLength;
      config->Apply();
    }
  }
  // Such a short range turns the grass off before any cache is loaded or chunk made.
  if (maxDistance < 0.1f) {
    SetEnabled(false);
    return;
  }
  if (!isInitialized) Initialize();
}

void ParticleGrassCtrlSpawner::OnEnable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Add(UpdateAction(this, &ParticleGrassCtrlSpawner::UpdateVisibility));
}

void ParticleGrassCtrlSpawner::OnDisable() {
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove(
        UpdateAction(this, &ParticleGrassCtrlSpawner::UpdateVisibility));
}

const Tarnwick::GrassSystemQuality& ParticleGrassCtrlSpawner::GetGrassQuality(
    const QualityConfig& qualityConfig) {
  // Ride 2 has its own settings; every other ride number takes those of ride 1.
  return GameConfig::GetRideNumber() == 2 ? qualityConfig.grassQualityR2 : qualityConfig.grassQualityR1;
}

engine::Vector2Int ParticleGrassCtrlSpawner::ChunkDim() const {
  return {numChunks.x > 0 ? terrainDim.x / numChunks.x : 0, numChunks.y > 0 ? terrainDim.y / numChunks.y : 0};
}

// Also false when an axis has more chunks than terrain units, since the integer division then
// gives 0. UpdateWindow divides by these sizes and relies on this check.
bool ParticleGrassCtrlSpawner::HasGrid() const {
  const engine::Vector2Int chunkDim = ChunkDim();
  return chunkDim.x > 0 && chunkDim.y > 0;
}

GrassPositionCalculator ParticleGrassCtrlSpawner::MakeCalculator() const {
  return {.fakeTerrainTransform = fakeTerrainTransform,
          .numChunks = numChunks,
          .terrainDim = terrainDim,
          .terrainPos = terrainPos};
}

void ParticleGrassCtrlSpawner::Initialize() {
  // Set even if there turns out to be no grid, so a later Start does not try again.
  isInitialized = true;
  if (engine::Terrain* ground = terrain.Get()) ground->drawTreesAndFoliage = false;
  if (!HasGrid()) {
    Tarnwick::Dbg::LogError("[GrassSystem] no grass chunks: numChunks is not positive", &node());
    return;
  }
  posCache = posCacheAsset.Load();
  CreateChunks();
  // Dropped before unloading, so this component no longer holds the tiles when unused assets are
  // released.
  posCache.reset();
  posCacheAsset.Unload();
  engine::Resources::UnloadUnusedAssets();
}

int ParticleGrassCtrlSpawner::CreateChunks() {
  int made = 0;
  // Each cell appends exactly one entry, empty or not, so chunk (x, y) sits at y × numChunks.x +
  // x.
  for (int y = 0; y < numChunks.y; ++y)
    for (int x = 0; x < numChunks.x; ++x) {
      // With 64 columns and skipNumEastChunks 2, columns 62 and 63 stay empty.
      const bool createEmpty = x >= numChunks.x - skipNumEastChunks || x < skipNumWestChunks ||
                               y >= numChunks.y - skipNumNorthChunks || y < skipNumSouthChunks;
      made += CreateChunk(x, y, createEmpty);
    }
  return made;
}

int ParticleGrassCtrlSpawner::CreateChunk(int x, int y, bool createEmpty) {
  const PositionCache* tile = createEmpty || !posCache ? nullptr : posCache->GetPositionCache(x, y);
  return GrassChunkBuilder::AddChunk(*this, tile, x, y, positions_, [&] {
    return MakeCalculator().CalcWorldPositionOfChunk({x, y});
  });
}

int ParticleGrassCtrlSpawner::LoadChunkFromCache(const PositionCache& tile,
                                                 std::vector<engine::Vector4>& positions) const {
  const float density = settingsService ? grassQuality.particleGrassDensityPerChunk : previewDensity;
  // ToArray takes every record for a count of 0 or less.
  tile.ToArray(GrassChunkBuilder::RoundedCount(density, tile.numElems), positions);
  // 19 positions are discarded and 20 are kept; a count of 0 makes AddChunk append an empty entry.
  if (static_cast<int>(positions.size()) < GrassChunkBuilder::MIN_POSITIONS) positions.clear();
  return static_cast<int>(positions.size());
}

int ParticleGrassCtrlSpawner::InitializeController(ParticleGrassController& controller,
                                                   const std::vector<engine::Vector4>& positions, int count,
                                                   const engine::Vector3& chunkCenter) {
  // Taken anew for each chunk. The false leaves the engine's own render mode when there is no
  // mesh.
  builder_.TakeLook(*this, particleMaterial, false);
  return builder_.InitializeController(controller, positions, count, chunkCenter);
}

void ParticleGrassCtrlSpawner::UpdateVisibility() {
  if (!isInitialized || !HasGrid()) return;
  engine::Vector3 point(0.0f);
  if (GameManager::IsInstantiated()) {
    const Roadmoor::CameraManager* cameras = GameManager::Instance()->CameraManager();
    engine::Camera* main = cameras ? cameras->MainCamera() : nullptr;
    const PlayerCameraController* player = cameras ? cameras->PlayerCamera() : nullptr;
    // The main camera wins over the player's. With neither, the chunks keep their state for this
    // frame.
    if (main) {
      point = main->node().position();
    } else if (player) {
      point = player->node().position();
    } else {
      return;
    }
    // Null when the player's camera supplied the point, so switching between the two counts as a
    // camera change.
    curCamera = engine::Ref<engine::Camera>(main);
  } else {
    const engine::Camera* reference = cameraReference.Get();
    // Without a reference camera the point stays at the world origin.
    if (reference) point = reference->node().position();
    curCamera = cameraReference;
  }
  const float R = maxDistance + chunkFade;
  const float maxDistanceSquared = R * R;
  // A new camera may be far from the old one, and chunks shown around the old point could lie
  // outside the new window, so one full pass is made.
  const bool cameraChanged = !updatedOnce_ || curCamera.Get() != prevCamera.Get();
  updatedOnce_ = true;
  prevCamera = curCamera;
  if (cameraChanged) {
    for (const auto& ctrl : particleCtrls)
      if (ctrl) ctrl->UpdateVisibility(true, point, maxDistanceSquared);
    return;
  }
  UpdateWindow(point, R, maxDistanceSquared);
}

void ParticleGrassCtrlSpawner::UpdateWindow(const engine::Vector3& point, float R, float maxDistanceSquared) {
  const engine::Vector2Int chunkDim = ChunkDim();
  // Clamped before the cast, which also keeps the sums below within int. For R 136 and chunks of
  // 32, 4.25 rounds up to 5.
  const int rx = static_cast<int>(std::clamp(std::ceil(R / static_cast<float>(chunkDim.x)), -1e8f, 1e8f));
  const int ry = static_cast<int>(std::clamp(std::ceil(R / static_cast<float>(chunkDim.y)), -1e8f, 1e8f));
  // An offset of 1024 gives chunk 32, so with a radius of 5 the loop covers columns 26 to 37. The
  // extra one on each side reaches chunks that have just gone out of range, so they get switched
  // off.
  const int cx = NearestChunk(point.x - terrainPos.x, chunkDim.x);
  const int cy = NearestChunk(point.z - terrainPos.z, chunkDim.y);
  // The window ends before the last row and column of the grid, as it always has.
  const int rowEnd = std::min(cy + ry + 1, numChunks.y - 1);
  const int columnEnd = std::min(cx + rx + 1, numChunks.x - 1);
  const auto count = static_cast<long long>(particleCtrls.size());
  for (int row = std::max(cy - ry - 1, 0); row < rowEnd; ++row)
    for (int column = std::max(cx - rx - 1, 0); column < columnEnd; ++column) {
      // Widened before multiplying to avoid int overflow. In a grid 64 wide, row 3 and column 5
      // give 197.
      const long long index = static_cast<long long>(row) * numChunks.x + column;
      if (index >= count) continue;
      if (const auto& ctrl = particleCtrls[static_cast<std::size_t>(index)])
        ctrl->UpdateVisibility(true, point, maxDistanceSquared);
    }
}

}  // namespace Roadmoor
