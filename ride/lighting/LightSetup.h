#pragma once
// LightSetup: a scene's lighting as one record: skybox, sun, ambient light, reflections,
// post-processing profile and fog, applied to the engine's global render settings.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderSettings.h"
#include "ride/lighting/FogSettings.h"

namespace Roadmoor {

struct LightSetup {
  std::shared_ptr<engine::Material> skyboxMaterial;
  engine::Ref<engine::Light> lightObject;
  bool useGradient = false;
  engine::Color ambientSkyColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color ambientEquatorColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color ambientGroundColor{0.0f, 0.0f, 0.0f, 0.0f};
  float envIntensity = 0.0f;
  std::shared_ptr<engine::Cubemap> reflectionProbe;
  float reflectionIntensity = 1.0f;
  engine::Ref<engine::PostProcessVolume> volume;
  std::shared_ptr<engine::PostProcessProfile> postFX;
  FogSettings fog;

  // Everything applies; a missing sun, volume or profile skips only its step.
  void Apply() const;
  // Switches only this setup's sun off; the rest stays until another setup applies.
  void Revert() const;

  static void Describe(engine::TypeBuilder<LightSetup>& t);
};

}  // namespace Roadmoor
