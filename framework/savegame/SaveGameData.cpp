/*
 * Builds a save game of fresh records, with a separate PlayerData for each ride and
 * isLoadedSavegame left false.
 */
#include "framework/savegame/SaveGameData.h"

namespace Tarnwick::Persistence {

SaveGameData::SaveGameData(int numRides)
    : saveMetaData(std::make_shared<SaveGameMetaData>()), globalChoices(std::make_shared<GlobalChoices>()) {
  for (int i = 0; i < numRides; ++i) playerDataPerRide.push_back(std::make_shared<PlayerData>());
}

}  // namespace Tarnwick::Persistence
