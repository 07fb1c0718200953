/*
 * Start fixes the first index and may switch at once; Enable() clears all children before it
 * activates a node, so a missing list entry leaves no child shown but still uses up its turn.
 */
#include "interaction/behaviours/EnableOneChild.h"

#include "engine/core/Random.h"

namespace Roadmoor {

void EnableOneChild::Start() {
  const int count = static_cast<int>(orderOfEnabling.size());
  // With 3 entries, startIndex -1 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last entry.
  currentIndex = count > 0 ? ((startIndex % count) + count) % count : 0;
  if (enableOnStart) Enable();
}

void EnableOneChild::Enable() {
  engine::Node& self = node();
  const std::size_t children = self.childCount();
  if (children == 0) return;
  for (std::size_t i = 0; i < children; ++i) self.GetChild(i)->SetActive(false);
  if (orderOfEnabling.empty() || enableRandomChild) {
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(children));
    self.GetChild(static_cast<std::size_t>(pick))->SetActive(true);
    return;
  }
  if (currentIndex < 0 || currentIndex >= static_cast<int>(orderOfEnabling.size())) currentIndex = 0;
  if (const auto& next = orderOfEnabling[static_cast<std::size_t>(currentIndex)]) next->SetActive(true);
  currentIndex = (currentIndex + 1) % static_cast<int>(orderOfEnabling.size());
}

}  // namespace Roadmoor
