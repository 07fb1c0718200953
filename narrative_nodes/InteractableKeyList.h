#pragma once
// InteractableKeyList: the keys of Set Interactable and Set Interaction Unskippable, made
// once at graph start from their list ("Object" or "Object.Interaction"; an empty entry
// keeps an empty slot), and the walk over them both nodes share: every live interactable
// registered under each key's object name, for keys that name an object (a key with more
// than one '.' names nothing and is skipped, as are empty slots and unregistered names).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interaction/InteractableKey.h"

namespace Roadmoor {

class RegisteredInteractable;

class InteractableKeyList {
 public:
  void Build(const std::vector<std::string>& entries);
  void ForEach(const std::function<void(RegisteredInteractable&, const InteractableKey&)>& act) const;

  [[nodiscard]] const std::vector<std::optional<InteractableKey>>& Keys() const { return valuesToSet; }

 private:
  std::vector<std::optional<InteractableKey>> valuesToSet;
};

}  // namespace Roadmoor
