/*
 * Keeps one environment in force and moves the ride from one to the next. Init only subscribes and
 * remembers the first name; the finished scene load applies it and starts the update watch.
 * Changes by name or by pointer meet in one SetEnvironment, which also tells the narrative. A
 * quality change applies the current environment again, and the watch holds its fog density.
 */
#include "ride/RideEnvironmentManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

using Tarnwick::Persistence::SettingsService;
using Tarnwick::Services::SceneManagementService;
using Tarnwick::Services::ServiceLocator;

void RideEnvironmentManager::Init(std::string environment) {
  if (ServiceLocator::IsInstantiated()) {
    sceneManagement = ServiceLocator::Instance()->GetService<SceneManagementService>();
    settingsService = ServiceLocator::Instance()->GetService<SettingsService>();
  }
  if (SceneManagementService* scenes = sceneManagement.Get())
    scenes->onFinished.AddListener({this, &RideEnvironmentManager::OnSceneLoadingFinished});
  if (SettingsService* settings = settingsService.Get()) {
    if (const auto& data = settings->Settings()) {
      data->OnApplyQualitySettings.AddListener({this, &RideEnvironmentManager::OnQualityChanged});
      // Remembers the very object subscribed to, so Deinit unsubscribes there even if the service
      // holds other settings by then. The reference is weak and doesn't keep the settings alive.
      qualitySource_ = data;
    }
  }
  // Logged before the move below, which leaves the parameter without a dependable value.
  engine::Log::Info("[EnvironmentManager] Initializing. Initial environment will be '" + environment + "'");
  initialEnvironment = std::move(environment);
}

void RideEnvironmentManager::Deinit() {
  if (NarrativeSystemUpdater::IsInstantiated())
    NarrativeSystemUpdater::Instance()->onUpdate.Remove({this, &RideEnvironmentManager::OnUpdate});
  if (SceneManagementService* scenes = sceneManagement.Get())
    scenes->onFinished.RemoveListener({this, &RideEnvironmentManager::OnSceneLoadingFinished});
  if (const auto data = qualitySource_.lock())
    data->OnApplyQualitySettings.RemoveListener({this, &RideEnvironmentManager::OnQualityChanged});
  qualitySource_.reset();
}

void RideEnvironmentManager::OnSceneLoadingFinished() {
  if (NarrativeSystemUpdater::IsInstantiated()) {
    // A second finished load while the ride lives keeps one watch.
    const UpdateAction watch(this, &RideEnvironmentManager::OnUpdate);
    NarrativeSystemUpdater::Instance()->onUpdate.Remove(watch);
    NarrativeSystemUpdater::Instance()->onUpdate.Add(watch);
  }
  SetEnvironment(initialEnvironment);
}

RegisteredEnvironment* RideEnvironmentManager::GetEnvironment(const std::string& environmentName) {
  engine::Ref<RegisteredEnvironment> environment;
  // The result can be ignored: a name that isn't found leaves the reference empty, and the caller
  // gets null.
  GameManager::TryGetAsset<RegisteredEnvironment>(environmentName, environment, false);
  return environment.Get();
}

// An unknown name is logged but still passed on as null, so the old environment is reverted and
// none is in force afterwards.
void RideEnvironmentManager::SetEnvironment(const std::string& environmentName) {
  RegisteredEnvironment* environment = GetEnvironment(environmentName);
  if (!environment)
    Tarnwick::Dbg::LogError("Trying to change Environment to '" + environmentName + "' but it is <null>!");
  SetEnvironment(environment);
}

// The old environment is reverted before the new one applies, as they share the sound emitters.
// Passing the current one again reverts and restarts it, unlike ForceReapply.
void RideEnvironmentManager::SetEnvironment(RegisteredEnvironment* environment) {
  if (RegisteredEnvironment* previous = currentEnvironment.Get()) previous->Revert();
  if (environment) environment->Apply();
  currentEnvironment = environment;
  if (!GameManager::IsInstantiated()) return;
  NarrativeSystemManager* hub = GameManager::Instance()->NarrativeSystemManager();
  if (!hub) return;
  // Set before the event goes out, so a listener that reads the hub already sees the new
  // environment. A node named "Night" sends "Environment.ChangeTo.Night"; null clears the field
  // and sends nothing.
  hub->currentEnvironment = environment;
  if (environment) hub->eventSystem.SendEvent("Environment.ChangeTo." + environment->node().name());
}

// Applies without a Revert and without an event, so the narrative doesn't take it for a change.
void RideEnvironmentManager::ForceReapply() {
  if (RegisteredEnvironment* environment = currentEnvironment.Get()) environment->Apply();
}

void RideEnvironmentManager::OnQualityChanged() { ForceReapply(); }

void RideEnvironmentManager::OnUpdate() {
  const RegisteredEnvironment* environment = currentEnvironment.Get();
  const LightSetup* setup = environment ? environment->Setup() : nullptr;
  // Looks at the fog about once a second and writes the density only when something else has
  // changed it. With frames of 0.25 the delay goes from 1.0 to 0.75 in the checking frame, reaches
  // 0 three frames later, and the next frame checks again.
  if (fogCheckDelay <= 0.0f && setup && setup->fog.enableFog) {
    if (engine::RenderSettings::fogDensity() != setup->fog.density)
      engine::RenderSettings::SetFogDensity(setup->fog.density);
    fogCheckDelay = 1.0f;
  }
  // Counts down even without fog, so once the delay has run out, the first update with a foggy
  // environment checks at once.
  fogCheckDelay -= engine::Time::deltaTime();
}

}  // namespace Roadmoor
