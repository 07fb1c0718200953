#pragma once
// SaveGameMetaData: the save game's meta record, stored under "SaveMetaData". The file, in
// member order: uuid, gamecenterID, lastSaved (BinaryDate's local form), deviceID,
// numRidesUnlocked, isGameStarted, timestamp (lastSaved as a date; read last, it wins over
// the lastSaved read before it).
#include <cstdint>
#include <optional>
#include <string>

#include "framework/persistence/AbstractPersistableSelfSerializable.h"
#include "framework/persistence/ITWSerializationCallbackReceiver.h"
#include "framework/persistence/XMLSerializer.h"
#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class SaveGameMetaData : public AbstractPersistableSelfSerializable<XMLSerializer<SaveGameMetaData>>,
                         public ITWSerializationCallbackReceiver {
 public:
  std::optional<std::string> uuid;
  std::optional<std::string> gamecenterID;
  std::int64_t lastSaved = 0;
  std::optional<std::string> deviceID;
  // The highest ride number finished so far.
  int numRidesUnlocked = 0;
  // A ride reached a checkpoint or its end at least once.
  bool isGameStarted = false;

  [[nodiscard]] DateTime timestamp() const;
  void SetTimestamp(DateTime value);

  // Time, device model, game-centre id and the installation's identifier, as of now.
  void UpdateData();
  // Only lastSaved and deviceID come along.
  [[nodiscard]] SaveGameMetaData Clone() const;

  void OnBeforeSerialize() override {}
  void OnAfterDeserialize() override {}

  static const XmlLayout<SaveGameMetaData>& XmlMembers();
};

}  // namespace Tarnwick::Persistence
