#pragma once
// SerializedInteractable: one interactable in a ride's progress record, element "sI":
// iN its object name, iB its own interactable flag, iV picked up into the inventory, nN its
// current interaction (empty for none), iP that interaction's animation progress, then one
// lT per enabled interaction, straight inside "sI".
#include <optional>
#include <string>
#include <vector>

#include "framework/persistence/XmlLayout.h"
#include "framework/savegame/SaveGameScene.h"

namespace Tarnwick::Persistence {

struct SerializedInteractable {
  std::optional<std::string> interactableName;
  bool interactableIsEnabled = false;
  bool wasAddedToInventory = false;
  std::optional<std::string> interactionName;
  float interactionProgress = 0.0f;
  std::vector<std::string> enabledInteractables;

  SerializedInteractable& Store(const SaveGameScene::Interactable& interactable);
  void ApplyTo(SaveGameScene::Interactable& interactable) const;

  static const XmlLayout<SerializedInteractable>& XmlMembers();
};

}  // namespace Tarnwick::Persistence
