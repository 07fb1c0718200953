/*
 * Switches a camera and its sub-cameras on and off together, and keeps its antialiasing, skybox
 * and render overrides in step with the game. Awake finds the cameras and hooks into the render
 * callbacks and the settings record; OnDestroy undoes those hooks. Quality changes arrive through
 * the record's event, while the skybox is polled from the current environment. The sub-camera list
 * can hold entries that have died since they were added, so Activate and Deactivate purge it
 * before using it.
 */
#include "presentation/cameras/RegisteredCamera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "flow/GameManager.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "ride/RegisteredEnvironment.h"
#include "ride/lighting/LightSettings.h"
#include "vr/OXR.h"

namespace Roadmoor {

void RegisteredCamera::Awake() {
  RegisteredAssetBase::Awake();
  self = GetComponent<engine::Camera>();
  if (engine::Camera* camera = self.Get()) {
    camera->onPreRender.Add({this, &RegisteredCamera::OnPreRender});
    camera->onPostRender.Add({this, &RegisteredCamera::OnPostRender});
  } else {
    engine::Log::Warning("[Camera] RegisteredCamera '" + node().name() + "' has no camera on its node.", this);
  }
  // The test against self keeps the node's own camera out of the list, since Activate already
  // handles it separately.
  for (engine::Camera* camera : node().GetComponentsInChildren<engine::Camera>(true))
    if (camera != self.Get()) subCams.emplace_back(camera);
  // The layer first, so a layer not set in the editor takes the quality at once.
  if (!postFXLayer) postFXLayer = GetComponent<engine::PostProcessLayer>();
  if (Tarnwick::Services::ServiceLocator::IsInstantiated()) {
    _settingsService = Tarnwick::Services::ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>();
    if (Tarnwick::Persistence::SettingsService* settings = _settingsService.Get()) {
      if (const auto& data = settings->Settings()) {
        data->OnApplyQualitySettings.AddListener({this, &RegisteredCamera::OnQualitySettingsChanged});
        // Remembers the very record subscribed to, so OnDestroy unsubscribes from that one
        // whatever the service returns by then. The weak handle does not keep the record alive,
        // and an expired one needs no removal.
        qualitySource_ = data;
      }
      OnQualitySettingsChanged();
    }
  }
}

void RegisteredCamera::OnDestroy() {
  if (const auto data = qualitySource_.lock())
    data->OnApplyQualitySettings.RemoveListener({this, &RegisteredCamera::OnQualitySettingsChanged});
  if (engine::Camera* camera = self.Get()) {
    camera->onPreRender.Remove({this, &RegisteredCamera::OnPreRender});
    camera->onPostRender.Remove({this, &RegisteredCamera::OnPostRender});
  }
  RegisteredAssetBase::OnDestroy();
}

bool RegisteredCamera::IsCameraActive() const {
  const engine::Camera* camera = self.Get();
  return isActiveAndEnabled() && (!camera || camera->enabled());
}

void RegisteredCamera::Activate() {
  node().SetActive(true);
  if (engine::Camera* camera = self.Get()) camera->SetEnabled(true);
  // Must come before the loop, which dereferences each entry unchecked.
  DropDestroyedSubCams();
  for (const auto& sub : subCams) {
    sub->node().SetActive(true);
    sub->SetEnabled(true);
  }
  onActivated.Invoke();
}

void RegisteredCamera::Deactivate() {
  node().SetActive(false);
  DropDestroyedSubCams();
  for (const auto& sub : subCams) sub->node().SetActive(false);
}

void RegisteredCamera::AddSubCam(engine::Camera* camera) {
  if (!camera) return;
  // A late sub-camera takes the present state here, because Activate and Deactivate only reach
  // those already in the list.
  camera->node().SetActive(node().activeInHierarchy() && IsCameraActive());
  subCams.emplace_back(camera);
}

void RegisteredCamera::DropDestroyedSubCams() {
  // remove_if moves the live entries forward in order and leaves the tail with unspecified values.
  // The loop therefore uses only the tail's length: with three entries and the second destroyed,
  // it warns once and two remain.
  const auto destroyed = std::remove_if(subCams.begin(), subCams.end(), [](const auto& sub) { return !sub; });
  for (auto it = destroyed; it != subCams.end(); ++it)
    engine::Log::Warning("[Camera] RegisteredCamera '" + node().name() + "' lost a destroyed sub-camera.", this);
  subCams.erase(destroyed, subCams.end());
}

void RegisteredCamera::OnQualitySettingsChanged() {
  Tarnwick::Persistence::SettingsService* settings = _settingsService.Get();
  engine::PostProcessLayer* layer = postFXLayer.Get();
  if (!settings || !layer) return;
  const Tarnwick::Persistence::QualityConfig& quality = settings->GetCurrentQualityConfig();
  layer->SetEnabled(quality.usePostProcessing);
  layer->temporalAntialiasing = quality.TAASettings;
  layer->subpixelMorphologicalAntialiasing = quality.SMAASettings;
  layer->fastApproximateAntialiasing = quality.FXAASettings;
  layer->antialiasingMode = quality.antiAliasingMode;
}

void RegisteredCamera::CheckAndChangeSkybox() {
  // Only VR looks for a skybox or adds one; otherwise a camera without one leaves at the next
  // check.
  if (VR::OXR::enabled && !skybox) {
    engine::Skybox* own = GetComponent<engine::Skybox>();
    skybox = own ? own : &node().AddComponent<engine::Skybox>();
  }
  engine::Skybox* sky = skybox.Get();
  if (!sky || !GameManager::IsInstantiated()) return;
  const RegisteredEnvironment* environment = GameManager::Instance()->environmentManager.currentEnvironment.Get();
  const LightSettings* light = environment ? environment->lightSettings.Get() : nullptr;
  // Without an environment or light settings, the last material stays in place.
  if (light) sky->material = light->setup.skyboxMaterial;
}

void RegisteredCamera::OnPreRender() {
  if (overrideRenderSettings && overrideSettings) overrideSettings->Enable();
}

void RegisteredCamera::OnPostRender() {
  // Tests the same two conditions as OnPreRender, so neither may change during a render, or Enable
  // is left without its Disable.
  if (overrideRenderSettings && overrideSettings) overrideSettings->Disable();
}

}  // namespace Roadmoor
