#pragma once
// SaveGameData: the whole save game: the meta record, the global choices and one progress
// record per ride (index 0 = ride 1). A value: copies share the records.
#include <memory>
#include <vector>

#include "framework/savegame/GlobalChoices.h"
#include "framework/savegame/PlayerData.h"
#include "framework/savegame/SaveGameMetaData.h"

namespace Tarnwick::Persistence {

struct SaveGameData {
  SaveGameData() = default;
  // Fresh records for `numRides` rides.
  explicit SaveGameData(int numRides);

  std::shared_ptr<SaveGameMetaData> saveMetaData;
  std::shared_ptr<GlobalChoices> globalChoices;
  std::vector<std::shared_ptr<PlayerData>> playerDataPerRide;
  // The meta record was read from storage.
  bool isLoadedSavegame = false;
};

}  // namespace Tarnwick::Persistence
