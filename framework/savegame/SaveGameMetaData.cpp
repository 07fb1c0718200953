/*
 * Stamps the meta record with when, where and by which installation it was saved, and describes
 * its stored layout. The time is kept only as the number lastSaved, which the timestamp accessors
 * convert.
 */
#include "framework/savegame/SaveGameMetaData.h"

#include "engine/app/Clock.h"
#include "engine/app/SystemInfo.h"
#include "framework/savegame/BinaryDate.h"
#include "framework/savegame/DeviceModelNames.h"
#include "framework/savegame/PlayerService.h"

namespace Tarnwick::Persistence {

DateTime SaveGameMetaData::timestamp() const { return BinaryDate::FromBinary(lastSaved); }

void SaveGameMetaData::SetTimestamp(DateTime value) { lastSaved = BinaryDate::ToBinary(value); }

// Leaves numRidesUnlocked and isGameStarted alone, so progress survives each stamp.
// PlayerService::uuid must have been filled by GetUUID beforehand.
void SaveGameMetaData::UpdateData() {
  SetTimestamp(std::chrono::time_point_cast<DateTimeTicks>(engine::Clock::Now()));
  deviceID = DeviceModelNames::GetModelName(engine::SystemInfo::deviceModel());
  // The game centre never reports a signed-in player on this platform.
  gamecenterID = "Unknown";
  uuid = PlayerService::uuid;
}

// The clone is no full copy: its numRidesUnlocked is 0 and isGameStarted false, whatever the
// source holds.
SaveGameMetaData SaveGameMetaData::Clone() const {
  SaveGameMetaData clone;
  clone.lastSaved = lastSaved;
  clone.deviceID = deviceID;
  return clone;
}

const XmlLayout<SaveGameMetaData>& SaveGameMetaData::XmlMembers() {
  using L = XmlLayout<SaveGameMetaData>;
  // Built once, on the first call. The quoted names belong to the stored format and must stay
  // unchanged for existing saves to be read.
  static const L layout("SaveGameMetaData",
                        {L::Field("uuid", &SaveGameMetaData::uuid),
                         L::Field("gamecenterID", &SaveGameMetaData::gamecenterID),
                         L::Field("lastSaved", &SaveGameMetaData::lastSaved),
                         L::Field("deviceID", &SaveGameMetaData::deviceID),
                         L::Field("numRidesUnlocked", &SaveGameMetaData::numRidesUnlocked),
                         L::Field("isGameStarted", &SaveGameMetaData::isGameStarted),
                         L::Property("timestamp", &SaveGameMetaData::timestamp, &SaveGameMetaData::SetTimestamp)});
  return layout;
}

}  // namespace Tarnwick::Persistence
