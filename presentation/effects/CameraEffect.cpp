#include "presentation/effects/CameraEffect.h"

#include <glm/glm.hpp>

#include "engine/app/Application.h"
#include "engine/core/Math.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

void CameraEffect::Awake() {
  if (Tarnwick::Services::ServiceLocator::IsInstantiated())
    if (auto* settings =
            Tarnwick::Services::ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>())
      settings->GetCurrentQualityConfig().ApplyPostFXSettings(volume.Get());
  if (!adjustLights) return;
  for (const auto& light : lights)
    if (const engine::Light* l = light.Get()) originalLightIntensities[l] = l->intensity;
}

void CameraEffect::Evaluate(float activeCurveEvaluated) {
  if (!engine::Application::isPlaying()) return;
  const float v = activeCurveEvaluated;
  if (enablePostFX)
    if (engine::PostProcessVolume* target = volume.Get()) target->weight = v;
  if (adjustLights) {
    for (const auto& light : lights) {
      engine::Light* l = light.Get();
      if (!l) continue;
      const auto recorded = originalLightIntensities.find(l);
      if (recorded == originalLightIntensities.end()) continue;
      l->intensity = glm::mix(recorded->second, relativeIntensity * recorded->second, v);
    }
  }
  if (fovActive) {
    if (!registeredCamera && GameManager::IsInstantiated()) registeredCamera = GameManager::FindAsset<RegisteredCamera>(cameraName);
    if (RegisteredCamera* camera = registeredCamera.Get())
      if (engine::Camera* engineCamera = camera->Camera()) engineCamera->fieldOfView = engine::SmoothStep(fovBase, fovValue, v);
  }
}

}  // namespace Roadmoor
