/*
 * Writes one light setup into the engine's global render settings, so the setup applied last wins.
 * Applying runs in a fixed sequence: skybox and sun, environment update, reflections, ambient
 * mode, post-processing, then fog through its own record. Quality settings from the settings
 * service, when it can be reached, are applied to the volume after the profile is set. Nothing of
 * the earlier state is saved here, so reverting can only turn off the setup's own light.
 */
#include "ride/lighting/LightSetup.h"

#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

using engine::RenderSettings;

void FogSettings::Apply() const {
  // The other values are written even with fog off, so none from an earlier setup stay behind.
  RenderSettings::SetFog(enableFog);
  RenderSettings::SetFogColor(fogColor);
  RenderSettings::SetFogMode(fogMode);
  RenderSettings::SetFogStartDistance(start);
  RenderSettings::SetFogEndDistance(end);
  RenderSettings::SetFogDensity(density);
}

void FogSettings::Describe(engine::TypeBuilder<FogSettings>& t) {
  // Defaults given here match the member initialisers in FogSettings.h; change both together.
  t.Field("enableFog", &FogSettings::enableFog, false)
      .Field("fogColor", &FogSettings::fogColor)
      .Field("fogMode", &FogSettings::fogMode, engine::FogMode::Linear)
      .Field("start", &FogSettings::start, 0.0f)
      .Field("end", &FogSettings::end, 0.0f)
      .Field("density", &FogSettings::density, 0.0f);
}

void LightSetup::Apply() const {
  RenderSettings::SetSkybox(skyboxMaterial);
  RenderSettings::SetAmbientIntensity(envIntensity);

  // The old sun goes dark before the new one is lit. If both are the same light, this order leaves
  // it on; reversed, it would end up off.
  if (engine::Light* sun = RenderSettings::sun()) sun->node().SetActive(false);
  RenderSettings::SetSun(lightObject.Get());
  if (engine::Light* light = lightObject.Get()) light->node().SetActive(true);

  RenderSettings::UpdateEnvironment();

  RenderSettings::SetDefaultReflectionMode(engine::DefaultReflectionMode::Custom);
  RenderSettings::SetCustomReflection(reflectionProbe);
  RenderSettings::SetReflectionIntensity(reflectionIntensity);

  if (useGradient) {
    RenderSettings::SetAmbientMode(engine::AmbientMode::Trilight);
    RenderSettings::SetAmbientSkyColor(ambientSkyColor);
    RenderSettings::SetAmbientEquatorColor(ambientEquatorColor);
    RenderSettings::SetAmbientGroundColor(ambientGroundColor);
  } else {
    RenderSettings::SetAmbientMode(engine::AmbientMode::Skybox);
  }

  if (engine::PostProcessVolume* target = volume.Get()) {
    target->sharedProfile = postFX;
    target->profile = postFX;
    // Tested first so that Instance() is not called before a locator has been instantiated.
    if (Tarnwick::Services::ServiceLocator::IsInstantiated())
      if (auto* settings = Tarnwick::Services::ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>())
        settings->GetCurrentQualityConfig().ApplyPostFXSettings(target);
  }

  fog.Apply();
}

void LightSetup::Revert() const {
  if (engine::Light* light = lightObject.Get()) light->node().SetActive(false);
}

void LightSetup::Describe(engine::TypeBuilder<LightSetup>& t) {
  t.Field("skyboxMaterial", &LightSetup::skyboxMaterial)
      .Field("lightObject", &LightSetup::lightObject)
      .Field("useGradient", &LightSetup::useGradient, false)
      .Field("ambientSkyColor", &LightSetup::ambientSkyColor)
      .Field("ambientEquatorColor", &LightSetup::ambientEquatorColor)
      .Field("ambientGroundColor", &LightSetup::ambientGroundColor)
      .Field("envIntensity", &LightSetup::envIntensity, 0.0f)
      .Field("reflectionProbe", &LightSetup::reflectionProbe)
      .Field("reflectionIntensity", &LightSetup::reflectionIntensity, 1.0f)
      .Field("volume", &LightSetup::volume)
      .Field("fog", &LightSetup::fog);
}

}  // namespace Roadmoor
