/*
 * Copies a quality level's values and applies its post-processing permissions to a volume. Copy
 * construction goes through the assignment operator, so the field list exists once.
 * ApplyPostFXSettings combines each permission with the volume's shared profile and writes the
 * result to the volume's own profile, leaving both this configuration and the shared profile
 * unchanged.
 */
#include "framework/quality/QualityConfig.h"

#include <utility>

namespace Tarnwick::Persistence {

// The base is default-constructed on purpose, so nothing of the source asset's base part comes
// along.
QualityConfig::QualityConfig(const QualityConfig& other) : engine::ConfigAsset() { *this = other; }

// Assigns the fields declared in this class and leaves the base part of the target as it was. A
// new field must be added to this list, or copies silently keep its default value.
QualityConfig& QualityConfig::operator=(const QualityConfig& other) {
  farClipPlane = other.farClipPlane;
  detailObjectDensity = other.detailObjectDensity;
  detailObjectDistance = other.detailObjectDistance;
  drawInstanced = other.drawInstanced;
  castShadows = other.castShadows;
  heightmapPixelError = other.heightmapPixelError;
  heightmapMaximumLOD = other.heightmapMaximumLOD;
  basemapDistance = other.basemapDistance;
  treeDistance = other.treeDistance;
  treeBillboardDistance = other.treeBillboardDistance;
  treeCrossFadeLength = other.treeCrossFadeLength;
  treeMaximumFullLODCount = other.treeMaximumFullLODCount;
  grassQualityR1 = other.grassQualityR1;
  grassQualityR2 = other.grassQualityR2;
  usePostProcessing = other.usePostProcessing;
  allowColorGrading = other.allowColorGrading;
  allowDepthOfField = other.allowDepthOfField;
  allowBloom = other.allowBloom;
  allowGrain = other.allowGrain;
  allowLensDistortion = other.allowLensDistortion;
  allowAmbientOcclusion = other.allowAmbientOcclusion;
  allowAutoExposure = other.allowAutoExposure;
  allowChromaticAbberation = other.allowChromaticAbberation;
  allowMotionBlur = other.allowMotionBlur;
  allowVignette = other.allowVignette;
  allowScreenSpaceReflections = other.allowScreenSpaceReflections;
  allowScreenSpaceAmbientOcclusion = other.allowScreenSpaceAmbientOcclusion;
  allowLegacyBloom = other.allowLegacyBloom;
  antiAliasingMode = other.antiAliasingMode;
  FXAASettings = other.FXAASettings;
  SMAASettings = other.SMAASettings;
  TAASettings = other.TAASettings;
  return *this;
}

void QualityConfig::ApplyPostFXSettings(engine::PostProcessVolume* volume) const {
  if (!volume || !volume->profile || !volume->sharedProfile) return;
  using E = engine::PostProcessEffect;
  // Pairs each effect with its permission; an effect without a row here is never touched by this
  // method.
  const std::pair<E, bool> allowed[] = {
      {E::ColorGrading, allowColorGrading},
      {E::DepthOfField, allowDepthOfField},
      {E::Bloom, allowBloom},
      {E::Grain, allowGrain},
      {E::LensDistortion, allowLensDistortion},
      {E::AmbientOcclusion, allowAmbientOcclusion},
      {E::AutoExposure, allowAutoExposure},
      {E::ChromaticAberration, allowChromaticAbberation},
      {E::MotionBlur, allowMotionBlur},
      {E::Vignette, allowVignette},
      {E::ScreenSpaceReflections, allowScreenSpaceReflections},
  };
  for (const auto& [effect, allow] : allowed) {
    engine::PostProcessEffectSettings* own = volume->profile->GetSetting(effect);
    const engine::PostProcessEffectSettings* shared = volume->sharedProfile->GetSetting(effect);
    // A permission can only hold an effect back: allowed but off in the shared profile stays off.
    // Reading the shared switch, not the own one written here, lets an effect that one level
    // turned off return under a level that allows it.
    if (own && shared) own->OverrideEnabled(allow && shared->enabled);
  }
}

}  // namespace Tarnwick::Persistence
