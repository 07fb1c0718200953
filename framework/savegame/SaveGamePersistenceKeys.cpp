/*
 * Builds the storage keys of the save game's records from a shared prefix, an underscore and a
 * record's own name.
 */
#include "framework/savegame/SaveGamePersistenceKeys.h"

namespace Tarnwick::Persistence {

void SaveGamePersistenceKeys::Initialize(engine::Ref<engine::Component> authenticationService,
                                         std::function<std::string(int)> getRideName) {
  _authenticationService = std::move(authenticationService);
  _getRideName = std::move(getRideName);
}

std::string SaveGamePersistenceKeys::GetGlobalChoicesKey() const {
  return playerStatsPersistenceKey + "_" + globalChoicesPostFix;
}

std::string SaveGamePersistenceKeys::GetRideKey(const std::string& rideName) const {
  return playerStatsPersistenceKey + "_" + rideName;
}

// The name is the only part that tells rides apart, so each ride needs its own, different from
// globalChoicesPostFix.
std::string SaveGamePersistenceKeys::GetRideKey(int rideNum) const {
  return GetRideKey(_getRideName ? _getRideName(rideNum) : std::string());
}

}  // namespace Tarnwick::Persistence
