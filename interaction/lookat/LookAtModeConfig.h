#pragma once
// LookAtModeConfig: what one opening of the look-at screen shows. It stays current until the
// next opening, so the exit sound of a pop uses the subject that was shown.
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/inventory/InventoryItem.h"
#include "interaction/lookat/LookAtMode.h"
#include "ui/localization/LocaKey.h"

namespace Roadmoor {

struct LookAtModeConfig {
  LookAtMode mode = LookAtMode::Interactable;
  std::string itemName;  // the model's name and the title's fallback
  Cindervale::LocaKey itemLocaKey;
  engine::Ref<RegisteredInteractable> interactable;
  std::shared_ptr<InventoryItem> inventoryItem;
  // The interaction run from a button; null until one is. It points into the interactable's
  // list, which lives as long as the interactable.
  Interaction* triggeredInteraction = nullptr;

  // The node's name, its key (type Interactable).
  static LookAtModeConfig From(RegisteredInteractable& subject) {
    return {LookAtMode::Interactable, subject.node().name(), subject.locaKey(), &subject, nullptr, nullptr};
  }
  // The preferred key, a key of type Interactable of the item's key.
  static LookAtModeConfig From(std::shared_ptr<InventoryItem> item) {
    LookAtModeConfig config{LookAtMode::InventoryItem, item->preferredKey(), item->itemLocaKey(), nullptr, {}, nullptr};
    config.inventoryItem = std::move(item);
    return config;
  }
};

}  // namespace Roadmoor
