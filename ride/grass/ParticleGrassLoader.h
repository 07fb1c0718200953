#pragma once
// ParticleGrassLoader: the grass beside the road. The terrain of `settings` is cut into a
// grid of chunks, each one paused particle system of still particles at the positions baked
// into the position cache (one tile per chunk), taking the first share of them that the
// quality level asks for. Chunks are rebuilt when the quality changes, and each chunk's
// renderer is switched by its horizontal distance to the camera that renders the world.
//   Awake (creation)  follows the settings record's quality event; answers "Grass.Reduce"
//                     (doing nothing) on the ride's narrative queue
//   Start (first frame)  applies the quality (building the chunks); with fade distances
//                     below 0.1 in all it switches itself off, leaving the chunks hidden
//   Update (frame step 4)  visibility, skipped while the camera moved less than a quarter
//                     chunk (in the squared measure), for a window of chunks after a small
//                     move and for every chunk after a large one
//   OnDestroy         stops following the quality event and the narrative queue
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "framework/quality/GrassSystemQuality.h"
#include "framework/quality/QualityConfig.h"
#include "framework/settings/SettingsData.h"
#include "framework/settings/SettingsService.h"
#include "narrative/NarrativeSystemManager.h"
#include "ride/grass/GrassChunkBuilder.h"
#include "ride/grass/GrassSystemMaterialConfig.h"
#include "ride/grass/GrassSystemSettings.h"
#include "ride/grass/ParticleGrassController.h"
#include "ride/grass/PositionCacheResourceAsset.h"

namespace Roadmoor {

class ParticleGrassLoader : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<GrassSystemSettings> settings;
  std::shared_ptr<GrassSystemMaterialConfig> config;
  std::shared_ptr<engine::Mesh> particleMesh;
  std::shared_ptr<engine::Material> particleMaterial;  // not read
  std::shared_ptr<engine::Material> particle_Mat_Low;  // the material of every chunk
  engine::Vector3 startSize{1.0f};
  bool scaleHeightByDensity = false;
  float fullHeight = 1;
  float minHeight = 0.5f;
  engine::Ref<engine::Camera> cameraReference;
  float maxDistance = 250;  // replaced by the quality's fade distances
  float chunkFade = 16;
  PositionCacheResourceAsset posCacheAsset;
  float previewDensity = 1;  // the share of positions without a settings service

  // Run-time state. One entry per chunk, row by row: chunk (x, y) is entry
  // y × numChunks.x + x; empty chunks are null.
  std::vector<std::unique_ptr<ParticleGrassController>> particleCtrls;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  engine::Vector2Int maxChunkDist{0, 0};
  bool isInitialized = false;
  engine::Vector3 prevCameraPosition{0.0f};
  Tarnwick::GrassSystemQuality grassQuality;
  std::shared_ptr<PositionCacheTiles> posCache;  // the tiles, while chunks are built

  void OnQualitySettingsChanged();
  // Destroys every chunk.
  void ClearGrass();
  // Builds every chunk from the position cache, hidden.
  void Initialize();
  // The particles made.
  int CreateChunks();
  int CreateChunk(int x, int y, bool createEmpty);
  // The tile's positions at the quality's density, or none below 20; returns their count.
  int LoadChunkFromCache(const PositionCache& tile, std::vector<engine::Vector4>& positions) const;
  int InitializeController(ParticleGrassController& controller, const std::vector<engine::Vector4>& positions,
                           int count, const engine::Vector3& chunkCenter);
  // grassQualityR2 in ride 2, grassQualityR1 in every other.
  [[nodiscard]] static const Tarnwick::GrassSystemQuality& GetGrassQuality(
      const Tarnwick::Persistence::QualityConfig& qualityConfig);
  // Answers the narrative's "Grass.Reduce".
  void OnGrassReduce(const std::string& evt);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A grid without chunks builds nothing and is never walked.
  [[nodiscard]] bool HasGrid() const;
  // Where visibility is measured from this frame; false when there is nothing to measure.
  bool ReferencePoint(engine::Vector3& point);
  void UpdateWindow(const engine::Vector3& point, float maxDistanceSquared);

  std::shared_ptr<Tarnwick::Persistence::SettingsData> settingsData_;
  engine::Ref<NarrativeSystemManager> narrativeSystem_;  // where "Grass.Reduce" is answered
  GrassChunkBuilder builder_;
  std::vector<engine::Vector4> positions_;
  std::vector<engine::Camera*> cameras_;
};

}  // namespace Roadmoor
