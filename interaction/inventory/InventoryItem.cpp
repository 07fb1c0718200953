/*
 * Forwards variant changes to the switcher found below the model instance.
 */
#include "interaction/inventory/InventoryItem.h"

#include "interaction/inventory/LookAtModelSwitcher.h"

namespace Roadmoor {

LookAtModelSwitcher* InventoryItem::FindSwitcher() {
  if (!lookAtModel || !lookAtModelInstance) return nullptr;
  // An empty result is not remembered as a failure: the next call searches again.
  if (!switcher) switcher = lookAtModelInstance->GetComponentInChildren<LookAtModelSwitcher>();
  return switcher.Get();
}

void InventoryItem::Toggle(int index) {
  if (auto* found = FindSwitcher()) found->Toggle(index);
}

void InventoryItem::Toggle() {
  if (auto* found = FindSwitcher()) found->Toggle(found->currentIndex + 1);
}

}  // namespace Roadmoor
