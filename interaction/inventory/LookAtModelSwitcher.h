#pragma once
// LookAtModelSwitcher: the variants of one item's look-at model. Each variant is a model node
// and the picture the item's flat slot shows with it; switching writes the picture into the
// shared item asset, so it stays until the game is closed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "interaction/inventory/InventoryItem.h"

namespace Roadmoor {

class LookAtModelSwitcher : public engine::Component {
 public:
  struct ModelSpritePair {
    engine::Ref<engine::Node> model;
    std::shared_ptr<engine::Sprite> sprite;
  };

  std::shared_ptr<InventoryItem> inventoryItem;
  std::vector<ModelSpritePair> modelSpritePairs;
  int currentIndex = 0;

  // The current model off, currentIndex := newIndex clamped to the variants (no wrap), its
  // model on and its picture on the item.
  void Toggle(int newIndex);
  void Toggle() { Toggle(currentIndex + 1); }
  // (De)activates the current variant's model; nothing for an index outside the variants.
  void SetOnOff(bool onOff);
  // The item's sprite := the current variant's; nothing without an item or a variant.
  void UpdateItemSprite();
};

}  // namespace Roadmoor
