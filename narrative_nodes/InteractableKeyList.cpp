/*
 * Build parses the entries once, while ForEach asks the registry on each call, so interactables
 * registered after Build are found too.
 */
#include "narrative_nodes/InteractableKeyList.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

void InteractableKeyList::Build(const std::vector<std::string>& entries) {
  valuesToSet.clear();
  for (const std::string& entry : entries) {
    if (entry.empty()) {
      // Keeps slots in step with entries: "A", "", "B" gives three slots, with B still at index 2.
      valuesToSet.emplace_back();
    } else {
      valuesToSet.emplace_back(InteractableKey(entry));
    }
  }
}

void InteractableKeyList::ForEach(
    const std::function<void(RegisteredInteractable&, const InteractableKey&)>& act) const {
  for (const auto& key : valuesToSet) {
    if (!key || !key->hasInteractableKey()) continue;
    for (const auto& interactable : GameManager::FindAssets<RegisteredInteractable>(key->interactableKey))
      if (auto* live = interactable.Get()) act(*live, *key);
  }
}

}  // namespace Roadmoor
