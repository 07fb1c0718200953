#pragma once
// SaveGamePersistenceKeys: the keys the save game's records are stored under, held by the
// save-game service and set in the editor. With the defaults: "SaveMetaData",
// "playerStats_global" and "playerStats_" + the ride's name ("playerStats_NORIDE" for ride 0).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Persistence {

class SaveGamePersistenceKeys {
 public:
  std::string saveMetaKey = "SaveMetaData";
  std::string playerStatsPersistenceKey = "playerStats";
  std::string globalChoicesPostFix = "global";

  // The sign-in service has been handed over.
  [[nodiscard]] bool isInitialized() const { return static_cast<bool>(_authenticationService); }
  void Initialize(engine::Ref<engine::Component> authenticationService, std::function<std::string(int)> getRideName);

  [[nodiscard]] std::string GetSaveMetaDataKey() const { return saveMetaKey; }
  [[nodiscard]] std::string GetGlobalChoicesKey() const;
  [[nodiscard]] std::string GetRideKey(const std::string& rideName) const;
  // By ride number (1-based; 0 for none), through the ride-name callback.
  [[nodiscard]] std::string GetRideKey(int rideNum) const;
  [[nodiscard]] std::string GetPersistKeyFromFileKey(const std::string& fileKey) const { return fileKey; }

 private:
  engine::Ref<engine::Component> _authenticationService;
  std::function<std::string(int)> _getRideName;
};

}  // namespace Tarnwick::Persistence
