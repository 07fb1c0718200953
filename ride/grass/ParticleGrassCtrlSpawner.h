#pragma once
// ParticleGrassCtrlSpawner: the older grass component, and the bake of the position cache.
// It builds the same chunks as ParticleGrassLoader from the same cache, over its own grid
// fields, with these differences: the quality is applied once in the first frame (no
// quality event, no narrative handler); building switches the terrain's trees and foliage
// off and leaves the chunk renderers on; a density that rounds to 0 or less takes every
// record; chunks draw with particleMaterial; and visibility runs on the update hub while it
// is enabled: every chunk in a frame whose main camera differs from the last frame's (the
// first frame too), else a window around the camera that stops short of the grid's last
// row and column.
//   Awake (creation)     takes the settings service
//   Start (first frame)  applies the ride's grass quality, then builds unless the fade
//                        distances are below 0.1 in all (then it switches itself off)
//   OnEnable/OnDisable   subscribes to / leaves the update hub (UpdateManager)
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"
#include "framework/quality/GrassSystemQuality.h"
#include "framework/quality/QualityConfig.h"
#include "framework/settings/SettingsService.h"
#include "ride/grass/GrassChunkBuilder.h"
#include "ride/grass/GrassPositionCalculator.h"
#include "ride/grass/GrassSystemMaterialConfig.h"
#include "ride/grass/GrassSystemSettings.h"
#include "ride/grass/ParticleGrassController.h"
#include "ride/grass/PositionCacheResourceAsset.h"

namespace Roadmoor {

class ParticleGrassCtrlSpawner : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<GrassSystemSettings> settings;  // not read
  engine::Ref<engine::Terrain> terrain;
  engine::Ref<engine::Node> fakeTerrainTransform;
  engine::Vector2Int terrainDim{2048, 2048};
  engine::Vector3 terrainPos{-1024.0f, 0.0f, -1024.0f};
  engine::Vector2Int numChunks{0, 0};
  int numParticlesPerChunk = 0;  // samples per chunk for the bake
  int skipNumNorthChunks = 0;
  int skipNumSouthChunks = 0;
  int skipNumWestChunks = 0;
  int skipNumEastChunks = 0;
  std::shared_ptr<GrassSystemMaterialConfig> config;
  std::shared_ptr<engine::Texture2D> densityMask;
  std::shared_ptr<engine::Texture2D> densityMask2;
  std::shared_ptr<engine::Mesh> particleMesh;
  std::shared_ptr<engine::Material> particleMaterial;
  float colorVariation = 0.1f;  // not read
  engine::Vector3 startSize{1.0f};
  float offsetY = 0;  // added to every baked ground hit
  bool scaleHeightByDensity = false;
  float fullHeight = 1;
  float minHeight = 0.5f;
  engine::Ref<engine::Camera> cameraReference;
  float maxDistance = 250;
  float chunkFade = 16;
  PositionCacheResourceAsset posCacheAsset;
  float previewDensity = 1;
  int numChunksPerFrame = 64;                             // not read
  std::vector<std::string> layers{"Terrain", "NoGrass"};  // what the bake's rays hit

  // Run-time state; particleCtrls as in ParticleGrassLoader.
  std::optional<Tarnwick::Persistence::QualityConfig> qconfig;
  Tarnwick::GrassSystemQuality grassQuality;
  std::vector<std::unique_ptr<ParticleGrassController>> particleCtrls;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  bool isInitialized = false;
  engine::Ref<engine::Camera> curCamera;
  engine::Ref<engine::Camera> prevCamera;
  int lastLogFrameCount = 0;                     // not read
  std::shared_ptr<PositionCacheTiles> posCache;  // the tiles, while chunks are built

  // The bake of one chunk, whose rectangles the calculator holds (CalcWorldPositionOfChunk
  // has run): numParticlesPerChunk samples at random points where the density mask is above
  // 0, dropped from 100 above the chunk's plane onto the first collider of `layers` within
  // 500 below (triggers too); samples over "NoGrass" or without ground are left out. The
  // array keeps one slot per sample; count says how many are filled, in order.
  std::vector<engine::Vector4> CalcPositions(engine::Vector2Int chunk,
                                             const GrassPositionCalculator& calculator, int& count) const;

  void Initialize();
  int CreateChunks();
  int CreateChunk(int x, int y, bool createEmpty);
  int LoadChunkFromCache(const PositionCache& tile, std::vector<engine::Vector4>& positions) const;
  int InitializeController(ParticleGrassController& controller, const std::vector<engine::Vector4>& positions,
                           int count, const engine::Vector3& chunkCenter);
  [[nodiscard]] static const Tarnwick::GrassSystemQuality& GetGrassQuality(
      const Tarnwick::Persistence::QualityConfig& qualityConfig);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // terrainDim / numChunks by integer division; 0 where a count is not positive.
  [[nodiscard]] engine::Vector2Int ChunkDim() const;
  [[nodiscard]] bool HasGrid() const;
  [[nodiscard]] GrassPositionCalculator MakeCalculator() const;
  void UpdateVisibility();
  void UpdateWindow(const engine::Vector3& point, float maxDistance, float maxDistanceSquared);

  bool updatedOnce_ = false;  // the first update always walks the whole grid
  GrassChunkBuilder builder_;
  std::vector<engine::Vector4> positions_;
};

}  // namespace Roadmoor
