#include "framework/quality/QualityConfig.h"

#include <utility>

namespace Tarnwick::Persistence {

void QualityConfig::ApplyPostFXSettings(engine::PostProcessVolume* volume) const {
  if (!volume || !volume->profile || !volume->sharedProfile) return;
  using E = engine::PostProcessEffect;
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
    if (own && shared) own->OverrideEnabled(allow && shared->enabled);
  }
}

}  // namespace Tarnwick::Persistence
