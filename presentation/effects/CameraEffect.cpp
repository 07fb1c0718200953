/*
 * Applies one shaped level to post-processing, lights and field of view. Awake records the lights'
 * intensities before a fade changes them, and Evaluate mixes from those records, not from the
 * current values, so repeated steps do not add up. RecordedIntensity joins the two by matching a
 * light to its record.
 */
#include "presentation/effects/CameraEffect.h"

#include <algorithm>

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
  originalLightIntensities.clear();
  for (const auto& light : lights) {
    const engine::Light* l = light.Get();
    originalLightIntensities.emplace_back(l, l ? l->intensity : 0.0f);
  }
}

// The record at the same index is tried first. Recorded pointers are only compared, not followed,
// and null means the light has no record.
const float* CameraEffect::RecordedIntensity(std::size_t index, const engine::Light& light) const {
  if (index < originalLightIntensities.size() && originalLightIntensities[index].first == &light)
    return &originalLightIntensities[index].second;
  // The list changed since it was recorded: the light's record wherever it is.
  const auto recorded = std::ranges::find(originalLightIntensities, &light, &std::pair<const engine::Light*, float>::first);
  return recorded == originalLightIntensities.end() ? nullptr : &recorded->second;
}

void CameraEffect::Evaluate(float activeCurveEvaluated) {
  if (!engine::Application::isPlaying()) return;
  const float v = activeCurveEvaluated;
  if (enablePostFX)
    if (engine::PostProcessVolume* target = volume.Get()) target->weight = v;
  if (adjustLights) {
    for (std::size_t i = 0; i < lights.size(); ++i) {
      engine::Light* l = lights[i].Get();
      const float* original = l ? RecordedIntensity(i, *l) : nullptr;
      if (!original) continue;
      // With an original of 2, relativeIntensity 0.5 and v 0.5 the target is 1 and the light gets
      // 1.5; v 0 gives back the original.
      l->intensity = glm::mix(*original, relativeIntensity * *original, v);
    }
  }
  if (fovActive) {
    // Looked up by name until found, then kept for later steps.
    if (!registeredCamera && GameManager::IsInstantiated()) registeredCamera = GameManager::FindAsset<RegisteredCamera>(cameraName);
    if (RegisteredCamera* camera = registeredCamera.Get())
      if (engine::Camera* engineCamera = camera->Camera()) engineCamera->fieldOfView = engine::SmoothStep(fovBase, fovValue, v);
  }
}

}  // namespace Roadmoor
