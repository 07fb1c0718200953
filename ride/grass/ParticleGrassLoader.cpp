/*
 * Keeps the grass chunks in step with the quality settings and the camera. A quality change drops
 * the old chunks, works out the draw distance and window size, and has Initialize rebuild from the
 * position cache with the renderers off; Update then switches renderers by distance. The two
 * halves meet in particleCtrls, whose order UpdateWindow relies on for its index, and in
 * prevCameraPosition, which a build resets so that the next measured frame covers the whole grid.
 */
#include "ride/grass/ParticleGrassLoader.h"

#include <cmath>
#include <limits>

#include "engine/data/Resources.h"
#include "flow/GameConfig.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "ride/grass/GrassChunks.h"

namespace Roadmoor {
namespace {

using Tarnwick::Dbg;
using Tarnwick::Persistence::QualityConfig;

// Rounds up to whole chunks: 250 over a chunk of 64 is 3.9, so 4. The clamp comes before the cast
// because converting a float outside int's range is undefined; two results at the limit plus 1
// still fit an int.
int CeilDiv(float distance, int chunkSize) {
  return static_cast<int>(std::clamp(std::ceil(distance / chunkSize), -1e8f, 1e8f));
}

}  // namespace

void ParticleGrassLoader::Awake() {
  if (Tarnwick::Services::ServiceLocator::IsInstantiated()) {
    settingsService = engine::Ref<Tarnwick::Persistence::SettingsService>(
        Tarnwick::Services::ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>());
    // The record is kept so that OnDestroy can remove the listener from the same object it was
    // added to.
    if (settingsService) settingsData_ = settingsService->Settings();
    if (settingsData_)
      settingsData_->OnApplyQualitySettings.AddListener(
          {this, &ParticleGrassLoader::OnQualitySettingsChanged});
  }
  if (GameManager::IsInstantiated())
    if (NarrativeSystemManager* narrative = GameManager::Instance()->NarrativeSystemManager()) {
      narrative->eventSystem.RegisterAction("Grass.Reduce", {this, &ParticleGrassLoader::OnGrassReduce});
      narrativeSystem_ = engine::Ref<NarrativeSystemManager>(narrative);
    }
}

void ParticleGrassLoader::Start() {
  if (settingsService) OnQualitySettingsChanged();
  if (maxDistance < 0.1f) {
    SetEnabled(false);
    return;
  }
  // Only a component without a settings service still has to build here: OnQualitySettingsChanged
  // ends in Initialize, which sets the flag.
  if (!isInitialized) Initialize();
}

void ParticleGrassLoader::OnDestroy() {
  if (settingsData_)
    settingsData_->OnApplyQualitySettings.RemoveListener(
        {this, &ParticleGrassLoader::OnQualitySettingsChanged});
  // The queue outlives this component: a later "Grass.Reduce" must not reach it.
  if (NarrativeSystemManager* narrative = narrativeSystem_.Get())
    narrative->eventSystem.Deregister("Grass.Reduce", {this, &ParticleGrassLoader::OnGrassReduce});
}

void ParticleGrassLoader::OnGrassReduce(const std::string&) {}

const Tarnwick::GrassSystemQuality& ParticleGrassLoader::GetGrassQuality(const QualityConfig& qualityConfig) {
  return GameConfig::GetRideNumber() == 2 ? qualityConfig.grassQualityR2 : qualityConfig.grassQualityR1;
}

// The old chunks go first because UpdateWindow counts chunk (0, 0) from entry 0 of the list. The
// rebuild runs even without a config or service; the distances then stay as they were.
void ParticleGrassLoader::OnQualitySettingsChanged() {
  ClearGrass();
  if (config && settingsService) {
    grassQuality = GetGrassQuality(settingsService->GetCurrentQualityConfig());
    config->UseQualityConfig(grassQuality.fadeStart, grassQuality.faseLength);
    // Read back from config, so this has to follow UseQualityConfig.
    maxDistance = config->fadeStart + config->fadeLength;
    if (HasGrid()) {
      const engine::Vector2Int chunkDim = settings->chunkDim();
      // Half-width of UpdateWindow's window, in chunks. With maxDistance 250, chunkFade 16 and
      // chunks of 64 it is 4 + 1 + 1 = 6. HasGrid has ruled out a division by zero.
      maxChunkDist = {CeilDiv(maxDistance, chunkDim.x) + CeilDiv(chunkFade, chunkDim.x) + 1,
                      CeilDiv(maxDistance, chunkDim.y) + CeilDiv(chunkFade, chunkDim.y) + 1};
    }
    config->Apply();
  }
  Initialize();
}

void ParticleGrassLoader::ClearGrass() {
  for (const auto& ctrl : particleCtrls) {
    // Empty chunks have null entries, and a controller's node may already be gone.
    if (!ctrl) continue;
    if (engine::Node* chunk = ctrl->sceneNode.Get()) {
      chunk->SetParent(nullptr);
      engine::Object::Destroy(chunk);
    }
  }
  particleCtrls.clear();
}

bool ParticleGrassLoader::HasGrid() const {
  const GrassSystemSettings* grid = settings.Get();
  if (!grid) return false;
  const engine::Vector2Int chunkDim = grid->chunkDim();
  return chunkDim.x > 0 && chunkDim.y > 0;
}

void ParticleGrassLoader::Initialize() {
  isInitialized = true;
  // Infinity makes the next measured move infinite, which passes both thresholds in Update. Every
  // chunk is then visited, as it must be, since the build leaves all renderers off.
  prevCameraPosition = engine::Vector3(std::numeric_limits<float>::infinity());
  if (!HasGrid()) {
    Dbg::LogError(
        "[GrassSystem] no grass chunks: the grid has no chunk size (settings missing or "
        "numChunks not positive)",
        &node());
    return;
  }
  posCache = posCacheAsset.Load();
  CreateChunks();
  // Our own shared reference is dropped before the unload, as it would otherwise keep the tiles in
  // memory.
  posCache.reset();
  posCacheAsset.Unload();
  engine::Resources::UnloadUnusedAssets();
  for (const auto& ctrl : particleCtrls)
    if (ctrl) ctrl->DisableRenderer();
}

int ParticleGrassLoader::CreateChunks() {
  if (!settings) return 0;
  const GrassSystemSettings& grid = *settings;
  const engine::Vector2Int numChunks = grid.numChunks;
  int made = 0;
  for (int y = 0; y < numChunks.y; ++y)
    for (int x = 0; x < numChunks.x; ++x) {
      // The skipped margins still go through CreateChunk, so later chunks keep their index. With
      // 32 columns and skipNumEastChunks 2, columns 30 and 31 are empty.
      const bool createEmpty = x >= numChunks.x - grid.skipNumEastChunks || x < grid.skipNumWestChunks ||
                               y >= numChunks.y - grid.skipNumNorthChunks || y < grid.skipNumSouthChunks;
      made += CreateChunk(x, y, createEmpty);
    }
  return made;
}

int ParticleGrassLoader::CreateChunk(int x, int y, bool createEmpty) {
  const PositionCache* tile =
      createEmpty || !posCache || !settings ? nullptr : posCache->GetPositionCache(x, y);
  // The centre is passed as a callback, leaving it to AddChunk whether to work it out. positions_
  // is shared scratch space, overwritten from chunk to chunk.
  return GrassChunkBuilder::AddChunk(*this, tile, x, y, positions_, [&] {
    return settings->PositionCalculator().CalcWorldPositionOfChunk({x, y});
  });
}

int ParticleGrassLoader::LoadChunkFromCache(const PositionCache& tile,
                                            std::vector<engine::Vector4>& positions) const {
  const float density = settingsService ? grassQuality.particleGrassDensityPerChunk : previewDensity;
  const int n = GrassChunkBuilder::RoundedCount(density, tile.numElems);
  positions.clear();
  // Besides sparing tiny chunks, this keeps a count of 0 away from ToArray, which would take it as
  // a request for every record.
  if (n < GrassChunkBuilder::MIN_POSITIONS) return 0;
  tile.ToArray(n, positions);
  return static_cast<int>(positions.size());
}

int ParticleGrassLoader::InitializeController(ParticleGrassController& controller,
                                              const std::vector<engine::Vector4>& positions, int count,
                                              const engine::Vector3& chunkCenter) {
  builder_.TakeLook(*this, particle_Mat_Low, true);
  return builder_.InitializeController(controller, positions, count, chunkCenter);
}

// With a game manager only its world camera counts; while there is none, Update skips the frame
// and visibility stays as it is. Otherwise the last listed "Player Camera" wins, then
// cameraReference, then the origin.
bool ParticleGrassLoader::ReferencePoint(engine::Vector3& point) {
  if (GameManager::IsInstantiated()) {
    const Roadmoor::CameraManager* cameras = GameManager::Instance()->CameraManager();
    const RegisteredCamera* world = cameras ? cameras->WorldCamera() : nullptr;
    if (!world) return false;
    point = world->node().position();
    return true;
  }
  engine::Camera::GetAllCameras(cameras_);
  for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it)
    if ((*it)->node().name() == "Player Camera") {
      point = (*it)->node().position();
      return true;
    }
  const engine::Camera* reference = cameraReference.Get();
  point = reference ? reference->node().position() : engine::Vector3(0.0f);
  return true;
}

void ParticleGrassLoader::Update() {
  if (!isInitialized || !HasGrid()) return;
  engine::Vector3 point;
  if (!ReferencePoint(point)) return;
  // Measured from the last point acted on, so slow movement adds up until it counts. For chunks of
  // 64, a squared move below 16 (under 4 units) is skipped, one from 16 to below 64 updates the
  // window, and one from 64 (8 units) walks the grid.
  const engine::Vector3 moved = prevCameraPosition - point;
  const float moved2 = glm::dot(moved, moved);
  const engine::Vector2Int chunkDim = settings->chunkDim();
  // A squared length against a length, as the grass has always measured it.
  if (moved2 < static_cast<float>(chunkDim.x / 4)) return;
  prevCameraPosition = point;
  const float R = maxDistance + chunkFade;
  const float maxDistanceSquared = R * R;
  // After a large move, chunks shown around the old point may lie outside the new window, where
  // UpdateWindow would leave them on.
  if (moved2 >= static_cast<float>(chunkDim.x)) {
    for (const auto& ctrl : particleCtrls)
      if (ctrl) ctrl->UpdateVisibility(true, point, maxDistanceSquared);
    return;
  }
  UpdateWindow(point, maxDistanceSquared);
}

void ParticleGrassLoader::UpdateWindow(const engine::Vector3& point, float maxDistanceSquared) {
  const GrassSystemSettings& grid = *settings;
  const engine::Vector2Int chunkDim = grid.chunkDim();
  // The grid's y axis runs along world z, and both are measured from the terrain's corner.
  const int cx = NearestChunk(point.x - grid.terrainPos.x, chunkDim.x);
  const int cy = NearestChunk(point.z - grid.terrainPos.z, chunkDim.y);
  // Both ends are inclusive and held to the grid: centre 1 with reach 6 on 32 rows gives rows 0 to
  // 7. A centre far outside gives an empty range.
  const int rowEnd = std::min(cy + maxChunkDist.y, grid.numChunks.y - 1);
  const int columnEnd = std::min(cx + maxChunkDist.x, grid.numChunks.x - 1);
  const auto count = static_cast<long long>(particleCtrls.size());
  for (int row = std::max(cy - maxChunkDist.y, 0); row <= rowEnd; ++row)
    for (int column = std::max(cx - maxChunkDist.x, 0); column <= columnEnd; ++column) {
      // Widened before multiplying so that a large grid can't overflow int.
      const long long index = static_cast<long long>(row) * grid.numChunks.x + column;
      if (index >= count) {
        Dbg::LogErrorFormat(&node(), "[GrassSystem] updating visibility of chunk ({0},{1}) => index {2}/{3}",
                            column, row, index, count);
        continue;
      }
      if (const auto& ctrl = particleCtrls[static_cast<std::size_t>(index)])
        ctrl->UpdateVisibility(true, point, maxDistanceSquared);
    }
}

}  // namespace Roadmoor
