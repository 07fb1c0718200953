#pragma once
// InventoryItemCollection: every item of the game (asset menu
// "RoadmoorGame/InventoryItemCollection"); the inventory screen and the look-at display read it.
#include <memory>
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "interaction/inventory/InventoryItem.h"

namespace Roadmoor {

class InventoryItemCollection : public engine::ConfigAsset {
 public:
  std::vector<std::shared_ptr<InventoryItem>> items;  // entries may be empty
};

}  // namespace Roadmoor
