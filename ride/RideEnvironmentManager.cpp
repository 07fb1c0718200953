#include "ride/RideEnvironmentManager.h"

#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

RegisteredEnvironment* RideEnvironmentManager::GetEnvironment(const std::string& environmentName) {
  engine::Ref<RegisteredEnvironment> environment;
  GameManager::TryGetAsset<RegisteredEnvironment>(environmentName, environment, false);
  return environment.Get();
}

void RideEnvironmentManager::SetEnvironment(const std::string& environmentName) {
  RegisteredEnvironment* environment = GetEnvironment(environmentName);
  if (!environment)
    Tarnwick::Dbg::LogError("Trying to change Environment to '" + environmentName + "' but it is <null>!");
  SetEnvironment(environment);
}

void RideEnvironmentManager::SetEnvironment(RegisteredEnvironment* environment) {
  currentEnvironment = environment;
  if (!GameManager::IsInstantiated()) return;
  NarrativeSystemManager* hub = GameManager::Instance()->NarrativeSystemManager();
  if (!hub) return;
  hub->currentEnvironment = environment;
  if (environment) hub->eventSystem.SendEvent("Environment.ChangeTo." + environment->node().name());
}

}  // namespace Roadmoor
