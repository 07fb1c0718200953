#pragma once
// InventoryItem: one item the player can carry (asset menu "RoadmoorGame/InventoryItem",
// file name "inventoryItem_"). Content lists, look-ups and requests accept either key.
// Toggle switches the model variants of lookAtModelInstance, which the editor sets (no
// operation of the game does); without it or lookAtModel nothing happens.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/NodeTemplate.h"
#include "engine/ui/Sprite.h"
#include "interaction/LookAtEvent.h"
#include "ui/localization/LocaKey.h"

namespace Roadmoor {

class LookAtModelSwitcher;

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
  engine::Ref<engine::Node> lookAtModelInstance;
  // Found on first use among the children of lookAtModelInstance, then kept.
  engine::Ref<LookAtModelSwitcher> switcher;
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

  // The variant at that index (clamped), or the next one (the last stays the last).
  void Toggle(int index);
  void Toggle();

 private:
  [[nodiscard]] LookAtModelSwitcher* FindSwitcher();
};

}  // namespace Roadmoor
