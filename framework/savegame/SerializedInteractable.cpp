/*
 * Moves one interactable's state between the live scene and its saved entry. Store reads the scene
 * object into the fields, ApplyTo hands them back through a single Restore call, and XmlMembers
 * ties the same fields to their elements for reading and writing.
 */
#include "framework/savegame/SerializedInteractable.h"

namespace Tarnwick::Persistence {

SerializedInteractable& SerializedInteractable::Store(const SaveGameScene::Interactable& interactable) {
  interactableName = interactable.ObjectName();
  interactableIsEnabled = interactable.LocalIsInteractable();
  interactionName = interactable.InteractionName();
  interactionProgress = interactable.AnimationProgress();
  wasAddedToInventory = interactable.WasAddedToInventory();
  enabledInteractables = interactable.EnabledInteractionNames();
  return *this;
}

// The object name is not passed on, so the caller must already have found the interactable this
// entry belongs to. A missing interaction name becomes an empty string, which stands for no
// interaction.
void SerializedInteractable::ApplyTo(SaveGameScene::Interactable& interactable) const {
  interactable.Restore(interactableIsEnabled, wasAddedToInventory, interactionName.value_or(std::string()),
                       interactionProgress, enabledInteractables);
}

const XmlLayout<SerializedInteractable>& SerializedInteractable::XmlMembers() {
  using L = XmlLayout<SerializedInteractable>;
  static const L layout("SerializedInteractable", "sI",
                        {L::Field("iN", &SerializedInteractable::interactableName),
                         L::Field("iB", &SerializedInteractable::interactableIsEnabled),
                         L::Field("iV", &SerializedInteractable::wasAddedToInventory),
                         L::Field("nN", &SerializedInteractable::interactionName),
                         L::Field("iP", &SerializedInteractable::interactionProgress),
                         L::FlatList("lT", &SerializedInteractable::enabledInteractables)});
  return layout;
}

}  // namespace Tarnwick::Persistence
