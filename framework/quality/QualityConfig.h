#pragma once
// QualityConfig: the values of one quality level, one configuration per level (asset menu
// "RoadmoorGame/QualityConfig", new file "DefaultQualityConfig"), handed out by the settings
// service for the level in force. Shared and read-only once loaded; read by the view
// distance, terrain, lighting and camera code when the quality is applied. A copy is a new,
// unnamed asset with the same values.
#include "engine/data/ConfigAsset.h"
#include "engine/render/PostProcessing.h"
#include "framework/quality/GrassSystemQuality.h"

namespace Tarnwick::Persistence {

class QualityConfig : public engine::ConfigAsset {
 public:
  QualityConfig() = default;
  QualityConfig(const QualityConfig& other);
  QualityConfig& operator=(const QualityConfig& other);

  // View distance: the camera's far plane, times a per-camera factor.
  float farClipPlane = 350;

  // Terrain, handed over as they are.
  float detailObjectDensity = 0.5f;
  float detailObjectDistance = 200;
  bool drawInstanced = false;
  bool castShadows = true;
  int heightmapPixelError = 50;
  int heightmapMaximumLOD = 1;
  int basemapDistance = 150;
  float treeDistance = 650;
  float treeBillboardDistance = 75;
  float treeCrossFadeLength = 25;
  int treeMaximumFullLODCount = 20;

  // Particle grass: ride 2 takes grassQualityR2, every other ride grassQualityR1.
  GrassSystemQuality grassQualityR1;
  GrassSystemQuality grassQualityR2;

  // Post-processing: whether the camera's layer is on, and which effects it may show.
  bool usePostProcessing = true;
  bool allowColorGrading = true;
  bool allowDepthOfField = true;
  bool allowBloom = false;
  bool allowGrain = false;
  bool allowLensDistortion = false;
  bool allowAmbientOcclusion = false;
  bool allowAutoExposure = false;
  bool allowChromaticAbberation = false;
  bool allowMotionBlur = false;
  bool allowVignette = false;
  bool allowScreenSpaceReflections = false;
  // For another set of occlusion and bloom effects; nothing reads them.
  bool allowScreenSpaceAmbientOcclusion = true;
  bool allowLegacyBloom = true;

  // Anti-aliasing, copied into the camera's post-processing layer.
  engine::PostProcessAntialiasing antiAliasingMode = engine::PostProcessAntialiasing::None;
  engine::FastApproximateAntialiasing FXAASettings;
  engine::SubpixelMorphologicalAntialiasing SMAASettings;
  engine::TemporalAntialiasing TAASettings;

  // For every effect both the volume's own profile and its shared profile hold, the own
  // profile shows it exactly when this level allows it and the shared profile has it on.
  // Nothing for a missing volume. Called after a profile was set on the volume.
  void ApplyPostFXSettings(engine::PostProcessVolume* volume) const;
};

}  // namespace Tarnwick::Persistence
