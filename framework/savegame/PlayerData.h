#pragma once
// PlayerData: one ride's progress at its last checkpoint, stored under "playerStats_" + the
// ride's name. The save-game service keeps one per ride and a working copy of the ride being
// played; the inventory operations keep the working copy's inventory up to date, and a
// checkpoint captures the rest of the ride scene into it (UpdateData). When the ride is
// loaded again, TryRestoreSave puts the scene back and resumes at the checkpoint.
//
// The file, in member order: checkpointName, blackboardJSON, whiteFade,
// globalInteractablesEnabled, interactables (sI), interactableValues
// (SerializedInteractableValue: key, value), inventoryContent, activateablesEnabled,
// activateablesDisabled (string), effects (SerializableEffect: name, active, velocity).
// The two indexes by name are not stored: after a read they are empty until
// RestoreInteractableDictionaries rebuilds them.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/persistence/AbstractPersistableSelfSerializable.h"
#include "framework/persistence/XMLSerializer.h"
#include "framework/persistence/XmlLayout.h"
#include "framework/savegame/SaveGameScene.h"
#include "framework/savegame/SerializableEffect.h"
#include "framework/savegame/SerializedInteractable.h"
#include "framework/savegame/SerializedKeyValuePair.h"
#include "framework/utility/TryOp.h"

namespace Tarnwick::Persistence {

class PlayerData : public AbstractPersistableSelfSerializable<XMLSerializer<PlayerData>> {
 public:
  // The checkpoint the ride resumes from; null or empty: the ride starts from its beginning.
  std::optional<std::string> checkpointName;
  // The ride graph's variable store as the graph runtime's JSON text.
  std::optional<std::string> blackboardJSON;
  bool whiteFade = false;
  bool globalInteractablesEnabled = false;
  std::vector<std::shared_ptr<SerializedInteractable>> interactables;
  std::vector<std::shared_ptr<SerializedInteractableValue>> interactableValues;
  // Item keys in the order they were added.
  std::vector<std::string> inventoryContent;
  std::vector<std::string> activateablesEnabled;
  std::vector<std::string> activateablesDisabled;
  std::vector<std::shared_ptr<SerializableEffect>> effects;

  // New lists holding the same entries (shared, not copied), and both indexes.
  [[nodiscard]] std::shared_ptr<PlayerData> Clone() const;

  // A key already held is logged and not added again.
  void AddInventoryItem(const std::string& key);
  void RemoveInventoryItem(const std::string& key);
  [[nodiscard]] bool HasInventoryItem(const std::string& key) const;

  void AddOrSetInteractable(const SaveGameScene::Interactable& interactable);
  void AddOrSetInteractableValue(const std::string& name, float value);
  void RestoreInteractableDictionaries();

  // Captures the ride scene at the checkpoint of that name.
  void UpdateData(const std::optional<std::string>& currentCheckpointName);
  // Puts the scene back and resumes at the checkpoint; failure when the record has no
  // checkpoint or the ride's graph registers none of its name.
  Utility::TryOp TryRestoreSave();

  static const XmlLayout<PlayerData>& XmlMembers();

 private:
  std::unordered_map<std::string, std::shared_ptr<SerializedInteractable>> _interactablesByName;
  std::unordered_map<std::string, std::shared_ptr<SerializedInteractableValue>> _interactableValuesByName;
};

}  // namespace Tarnwick::Persistence
