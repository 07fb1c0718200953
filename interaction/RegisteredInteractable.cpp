#include "interaction/RegisteredInteractable.h"

#include <algorithm>

#include "framework/logging/Dbg.h"
#include "interaction/RegisteredActivateable.h"

namespace Roadmoor {

void RegisteredInteractable::Awake() {
  RegisteredAssetBase::Awake();
  for (Interaction& interaction : _interactions) interaction.Enabled = interaction._enabled;
}

bool RegisteredInteractable::HasInteraction(std::string_view name) const {
  return std::ranges::any_of(_interactions,
                             [&](const Interaction& interaction) { return interaction.name == name; });
}

std::vector<const Interaction*> RegisteredInteractable::FilterInteractions(bool enabledState) const {
  std::vector<const Interaction*> found;
  for (const Interaction& interaction : _interactions)
    if (interaction.Enabled == enabledState) found.push_back(&interaction);
  return found;
}

bool RegisteredInteractable::SetStateFromSavegame(std::string_view interactionName, float /*progress*/,
                                                  const std::vector<std::string>& enabledInteractions) {
  for (Interaction& interaction : _interactions) interaction.Enabled = false;
  for (const std::string& name : enabledInteractions) {
    const auto found = std::ranges::find(_interactions, name, &Interaction::name);
    if (found == _interactions.end()) {
      Tarnwick::Dbg::LogErrorFormat(this, "Cannot enable interaction <i>'{0}'</i>: invalid name!", name);
      continue;
    }
    found->Enabled = true;
  }
  if (wasAddedToInventory) {
    // Picked up: switched off again, so it stays away after the restore.
    _localIsInteractable = false;
    if (auto* activateable = node().GetComponent<RegisteredActivateable>()) {
      activateable->SetActiveState(false);
    } else {
      node().SetActive(false);
    }
    return false;
  }
  const auto found = std::ranges::find(_interactions, interactionName, &Interaction::name);
  if (found == _interactions.end()) return false;
  _currentInteraction = &*found;
  return true;
}

}  // namespace Roadmoor
