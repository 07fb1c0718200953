/*
 * Swaps variants in an order that matters: the old model is switched off while currentIndex still
 * names it, and only then does the index move.
 */
#include "interaction/inventory/LookAtModelSwitcher.h"

#include <algorithm>

namespace Roadmoor {

namespace {
bool InRange(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }
}  // namespace

void LookAtModelSwitcher::Toggle(int newIndex) {
  SetOnOff(false);
  const int last = static_cast<int>(modelSpritePairs.size()) - 1;
  // With no variants last is -1, which std::clamp cannot take as upper bound; index 0 then fails
  // InRange and the remaining steps do nothing.
  currentIndex = last < 0 ? 0 : std::clamp(newIndex, 0, last);
  SetOnOff(true);
  UpdateItemSprite();
}

void LookAtModelSwitcher::SetOnOff(bool onOff) {
  if (!InRange(currentIndex, modelSpritePairs.size())) return;
  if (auto* model = modelSpritePairs[currentIndex].model.Get()) model->SetActive(onOff);
}

void LookAtModelSwitcher::UpdateItemSprite() {
  if (!inventoryItem || !InRange(currentIndex, modelSpritePairs.size())) return;
  inventoryItem->sprite = modelSpritePairs[currentIndex].sprite;
}

}  // namespace Roadmoor
