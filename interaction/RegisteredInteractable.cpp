#include "interaction/RegisteredInteractable.h"

#include <algorithm>

namespace Roadmoor {

bool RegisteredInteractable::HasInteraction(std::string_view name) const {
  return std::ranges::any_of(_interactions,
                             [&](const Interaction& interaction) { return interaction.name == name; });
}

}  // namespace Roadmoor
