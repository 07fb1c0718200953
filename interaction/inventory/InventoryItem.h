#pragma once
// InventoryItem: one item the player can carry (asset menu "RoadmoorGame/InventoryItem",
// file name "inventoryItem_"). Content lists, look-ups and requests accept either key.
// The model variants and what the inventory does with items come with the inventory.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/NodeTemplate.h"
#include "engine/ui/Sprite.h"
#include "interaction/LookAtEvent.h"
#include "ui/localization/LocaKey.h"

namespace Roadmoor {

class InventoryItem : public engine::ConfigAsset {
 public:
  std::string itemKey;
  std::string saveGameKey;  // may be empty
  std::shared_ptr<engine::Sprite> sprite;
  engine::Color spriteColor{1, 1, 1, 1};
  // Local placement of the model on a virtual-reality slot; rotation in Euler degrees.
  engine::Vector3 position{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};
  engine::Vector3 scale{1, 1, 1};
  std::shared_ptr<engine::NodeTemplate> lookAtModel;  // may be empty
  std::string enterLookAtSoundEvent;
  std::string exitLookAtSoundEvent;

  [[nodiscard]] Cindervale::LocaKey itemLocaKey() const { return Cindervale::LocaKey::Interactable(itemKey); }
  // Names the item's model on the look-at display and backs the look-at title.
  [[nodiscard]] const std::string& preferredKey() const {
    return saveGameKey.empty() ? itemKey : saveGameKey;
  }
  [[nodiscard]] bool hasLookAtModelTemplate() const { return lookAtModel != nullptr; }
  // Empty for any other value than Enter and Exit.
  [[nodiscard]] std::string GetSoundEventForLookAt(LookAtEvent lookAtEvent) const {
    switch (lookAtEvent) {
      case LookAtEvent::Enter:
        return enterLookAtSoundEvent;
      case LookAtEvent::Exit:
        return exitLookAtSoundEvent;
    }
    return {};
  }
};

}  // namespace Roadmoor
