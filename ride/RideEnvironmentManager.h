#pragma once
// RideEnvironmentManager: the ride's environment switcher, a plain object made and owned by
// the ride root (GameManager), which calls Init with the current ride's default environment
// in its start order and Deinit when it is destroyed.
//   Init              keeps the scene and settings services, waits for the scene loader's
//                     onFinished and re-applies the environment on every quality change
//   onFinished        the fog watch joins the narrative hub, then the initial environment
//                     is set by name
//   SetEnvironment    reverts the environment in force (also when it is the new one), applies
//                     the new one, records it here and as the narrative hub's
//                     currentEnvironment and sends "Environment.ChangeTo." + its name
//   fog watch         once a second, while the narrative hub runs (not while paused), puts
//                     the engine's fog density back to the setup's when its fog is on
// Main thread only.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/settings/SettingsData.h"
#include "framework/settings/SettingsService.h"
#include "ride/RegisteredEnvironment.h"

namespace Roadmoor {

class RideEnvironmentManager {
 public:
  RideEnvironmentManager() = default;
  RideEnvironmentManager(const RideEnvironmentManager&) = delete;
  RideEnvironmentManager& operator=(const RideEnvironmentManager&) = delete;

  void Init(std::string environment);
  void Deinit();

  // The registered environment of that name; a name none has (the empty one too) logs
  // "Trying to change Environment to '…' but it is <null>!" and switches to none.
  void SetEnvironment(const std::string& environmentName);
  // Null switches to none (and sends no event).
  void SetEnvironment(RegisteredEnvironment* environment);
  // The first registered environment of that name, or null.
  [[nodiscard]] static RegisteredEnvironment* GetEnvironment(const std::string& environmentName);
  // Apply the environment in force again (nothing without one).
  void ForceReapply();
  void OnQualityChanged();
  void OnSceneLoadingFinished();
  void OnUpdate();

  engine::Ref<RegisteredEnvironment> currentEnvironment;
  engine::Ref<Tarnwick::Services::SceneManagementService> sceneManagement;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;
  // Seconds to the fog watch's next check; below zero while nothing is to be checked.
  float fogCheckDelay = 0.0f;
  // The name given to Init.
  std::string initialEnvironment;

 private:
  // The record whose quality event this manager follows, so Deinit leaves that one.
  std::weak_ptr<Tarnwick::Persistence::SettingsData> qualitySource_;
};

}  // namespace Roadmoor
