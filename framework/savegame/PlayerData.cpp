/*
 * Holds a snapshot of a scene and moves it both ways: UpdateData reads the current scene into the
 * fields, and TryRestoreSave writes them back and then resumes the ride at the checkpoint.
 * Interactables and their values sit in lists, the stored form, and in by-name maps that point to
 * the same entries. Once the lists are filled from a file, the maps must be rebuilt before names
 * are looked up. The inventory has its own methods and takes no part in capture or restore.
 */
#include "framework/savegame/PlayerData.h"

#include <algorithm>

#include "engine/graph/GraphBlackboard.h"
#include "framework/logging/Dbg.h"
#include "framework/utility/DictionaryExtensions.h"

namespace Tarnwick::Persistence {

// Lists and maps are copied pointer by pointer, so the clone shares its interactable, value and
// effect entries with the source. Storing a known interactable through either one changes the
// entry both see, while a new name stays with the one it was added to.
std::shared_ptr<PlayerData> PlayerData::Clone() const {
  auto clone = std::make_shared<PlayerData>();
  clone->checkpointName = checkpointName;
  clone->blackboardJSON = blackboardJSON;
  clone->whiteFade = whiteFade;
  clone->globalInteractablesEnabled = globalInteractablesEnabled;
  clone->interactables = interactables;
  clone->interactableValues = interactableValues;
  clone->inventoryContent = inventoryContent;
  clone->activateablesEnabled = activateablesEnabled;
  clone->activateablesDisabled = activateablesDisabled;
  clone->effects = effects;
  clone->_interactablesByName = _interactablesByName;
  clone->_interactableValuesByName = _interactableValuesByName;
  return clone;
}

void PlayerData::AddInventoryItem(const std::string& key) {
  if (HasInventoryItem(key)) {
    Dbg::LogError("Adding inventory item '" + key + "' a second+ time to the inventory.");
    return;
  }
  inventoryContent.push_back(key);
}

void PlayerData::RemoveInventoryItem(const std::string& key) {
  // Erasing one match is enough for a list filled through AddInventoryItem, which refuses
  // duplicates. An absent key is ignored.
  const auto found = std::find(inventoryContent.begin(), inventoryContent.end(), key);
  if (found != inventoryContent.end()) inventoryContent.erase(found);
}

bool PlayerData::HasInventoryItem(const std::string& key) const {
  return std::find(inventoryContent.begin(), inventoryContent.end(), key) != inventoryContent.end();
}

void PlayerData::AddOrSetInteractable(const SaveGameScene::Interactable& interactable) {
  // Searches the map alone; the list sees the update because it holds the same entry. A name in
  // the list but missing from the map would get a second entry.
  if (const auto found = _interactablesByName.find(interactable.ObjectName()); found != _interactablesByName.end()) {
    found->second->Store(interactable);
    return;
  }
  auto entry = std::make_shared<SerializedInteractable>();
  entry->Store(interactable);
  _interactablesByName.emplace(interactable.ObjectName(), entry);
  interactables.push_back(std::move(entry));
}

void PlayerData::AddOrSetInteractableValue(const std::string& name, float value) {
  if (const auto found = _interactableValuesByName.find(name); found != _interactableValuesByName.end()) {
    found->second->key = name;
    found->second->value = value;
    return;
  }
  auto entry = std::make_shared<SerializedInteractableValue>(name, value);
  _interactableValuesByName.emplace(name, entry);
  interactableValues.push_back(std::move(entry));
}

void PlayerData::RestoreInteractableDictionaries() {
  // The maps are not cleared first. If the list holds two entries named Lamp, the map ends on the
  // second; later captures update that one, and the first stays in the list but loses again on the
  // next rebuild.
  for (const auto& entry : interactables)
    if (entry && entry->interactableName) AddOrSet(_interactablesByName, *entry->interactableName, entry);
  for (const auto& entry : interactableValues)
    if (entry && entry->key) AddOrSet(_interactableValuesByName, *entry->key, entry);
}

// The capture and the restore mirror each other step for step.

void PlayerData::UpdateData(const std::optional<std::string>& currentCheckpointName) {
  // 1. The checkpoint.
  checkpointName = currentCheckpointName;
  SaveGameScene* scene = SaveGameScene::Current();
  // Without a scene, only the checkpoint name has changed and the rest of the earlier capture
  // stays.
  if (!scene) return;
  // 2. The graph's variables.
  if (const engine::graph::GraphBlackboard* blackboard = scene->GraphBlackboard())
    blackboardJSON = blackboard->ToJson();
  // 3. The game-wide interaction flag.
  globalInteractablesEnabled = scene->GlobalInteractablesEnabled();
  // 4. Interactables and their numeric extensions; entries of ones gone stay.
  scene->EachInteractable([this](SaveGameScene::Interactable& interactable) {
    AddOrSetInteractable(interactable);
    if (const auto extension = interactable.ExtensionName())
      AddOrSetInteractableValue(*extension, interactable.ExtensionValue());
  });
  // 5. On/off objects that differ from their default.
  activateablesEnabled.clear();
  activateablesDisabled.clear();
  // Both lists start empty, so an object no longer reported drops out, unlike an interactable.
  scene->EachActivateableToSave([this](const std::string& name, bool on) {
    (on ? activateablesEnabled : activateablesDisabled).push_back(name);
  });
  // 6. Effects away from their rest.
  effects.clear();
  scene->EachEffectToSave(
      [this](SerializableEffect effect) { effects.push_back(std::make_shared<SerializableEffect>(std::move(effect))); });
}

// The checks that return Failure all come before the first restoring step, so no saved state is
// half applied.
Utility::TryOp PlayerData::TryRestoreSave() {
  // 1. The checkpoint.
  if (!checkpointName || checkpointName->empty()) return Utility::TryOp::Failure;
  SaveGameScene* scene = SaveGameScene::Current();
  if (!scene) return Utility::TryOp::Failure;
  if (!scene->HasCheckpoint(*checkpointName)) {
    Dbg::LogError("Couldnt find checkpoint name '" + *checkpointName + "' in currentCheckpoints.");
    return Utility::TryOp::Failure;
  }
  // 2. The graph's variables; a text the store cannot read leaves it as it is.
  if (engine::graph::GraphBlackboard* blackboard = scene->GraphBlackboard();
      blackboard && blackboardJSON && !blackboardJSON->empty())
    blackboard->FromJson(*blackboardJSON);
  // 3. The game-wide interaction flag.
  scene->RestoreGlobalInteractablesEnabled(globalInteractablesEnabled);
  // 4. Interactables and their numeric extensions; a later entry of a name wins.
  RestoreInteractableDictionaries();
  // Walks the scene's objects, not the saved entries: an object without an entry is left alone,
  // and an entry without an object is passed over.
  scene->EachInteractable([this](SaveGameScene::Interactable& interactable) {
    if (const auto found = _interactablesByName.find(interactable.ObjectName()); found != _interactablesByName.end())
      found->second->ApplyTo(interactable);
    if (const auto extension = interactable.ExtensionName()) {
      // Looked up apart from the object's own entry, so a value can be restored even when that
      // entry is absent.
      if (const auto value = _interactableValuesByName.find(*extension); value != _interactableValuesByName.end())
        interactable.SetExtensionValue(value->second->value);
    }
  });
  // 5. On/off objects: the ones saved on, then the ones saved off.
  for (const std::string& name : activateablesEnabled) scene->SetActivateableState(name, true);
  // Applied second, so a name in both lists ends up off.
  for (const std::string& name : activateablesDisabled) scene->SetActivateableState(name, false);
  // 6. Effects.
  for (const auto& effect : effects)
    if (effect) scene->RestoreEffect(*effect);
  // The environment and the car's speed travel in the ride's variables; the checkpoint
  // resumes the ride with them.
  scene->ContinueFromCheckpoint(*checkpointName, scene->RideText("currentEnvironment"), scene->RideFloat("CarSpeed"));
  // Reports that the opening checks passed and the steps ran; unreadable graph text or unmatched
  // names do not turn it into a Failure.
  return Utility::TryOp::Success;
}

const XmlLayout<PlayerData>& PlayerData::XmlMembers() {
  using L = XmlLayout<PlayerData>;
  // The by-name maps are not part of the layout, hence their rebuild from the lists.
  static const L layout("PlayerData",
                        {L::Field("checkpointName", &PlayerData::checkpointName),
                         L::Field("blackboardJSON", &PlayerData::blackboardJSON),
                         L::Field("whiteFade", &PlayerData::whiteFade),
                         L::Field("globalInteractablesEnabled", &PlayerData::globalInteractablesEnabled),
                         L::Field("interactables", &PlayerData::interactables),
                         L::Field("interactableValues", &PlayerData::interactableValues),
                         L::Field("inventoryContent", &PlayerData::inventoryContent),
                         L::Field("activateablesEnabled", &PlayerData::activateablesEnabled),
                         L::Field("activateablesDisabled", &PlayerData::activateablesDisabled),
                         L::Field("effects", &PlayerData::effects)});
  return layout;
}

}  // namespace Tarnwick::Persistence
