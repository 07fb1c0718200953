/*
 * Answers which ride is current, for one asset or for the static instance that OnEnable sets. The
 * static queries pass through staticInstance() and give null or 0 without one, so callers need no
 * instance check of their own.
 */
#include "flow/GameConfig.h"

#include "engine/core/Log.h"

std::shared_ptr<RideConfig> GameConfig::GetRideConfig(int index) const {
  // The lower bound also catches -1, the index for no ride.
  if (index < 0 || index >= static_cast<int>(rides.size())) return nullptr;
  return rides[static_cast<std::size_t>(index)];
}

std::shared_ptr<RideConfig> GameConfig::CurrentRide() {
  const GameConfig* config = staticInstance();
  return config ? config->currentRide() : nullptr;
}

std::shared_ptr<Tarnwick::Services::SceneSet> GameConfig::currentSceneSet() {
  const auto ride = CurrentRide();
  return ride ? ride->sceneSet : nullptr;
}

int GameConfig::numRides() {
  const GameConfig* config = staticInstance();
  return config ? static_cast<int>(config->rides.size()) : 0;
}

int GameConfig::GetRideNumber() {
  const GameConfig* config = staticInstance();
  // Index 2 gives ride number 3, and -1 gives 0.
  return config && config->currentRideIndex >= 0 ? config->currentRideIndex + 1 : 0;
}

void GameConfig::OnEnable() {
  engine::Log::Info("[GameConfig] Enabled " + name());
  // Compared before the assignment below, which would lose the previous asset's name. Enabling the
  // same asset again gives no warning.
  if (GameConfig* previous = staticInstance(); previous && previous != this)
    engine::Log::Warning("[GameConfig] Overwriting static instance " + previous->name() + " with " + name());
  _staticInstance = this;
}
