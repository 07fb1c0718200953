#pragma once
// VR_InventorySlotActivator: the hand side of the ring-slot backpack: the slots the hand
// hovers, in the order it reached them, and what it holds. Letting go of an inventory item
// over an empty first slot stores it there; grabbing from a filled first slot takes it out.
// Nothing tells the hand what it holds yet (GrabItem does nothing), so it counts as empty.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

class VR_BackpackSlot;

class VR_InventorySlotActivator : public engine::Component {
 public:
  enum class GrabbedItemType { None = 0, InventoryItem = 1, NonInventoryItem = 2 };

  std::vector<engine::Ref<VR_BackpackSlot>> backpackSlotBeingHovered;
  GrabbedItemType grabbedItemType = GrabbedItemType::None;
  engine::Ref<RegisteredInteractable> grabbedItem;
  engine::Vector3 itemInitialScale{1.0f};

  void GrabItem() {}
  void UngrabItem();
  void DetachItem();
  // Both act on the first hovered slot, and only while the hand hovers one.
  void AttachItemToInventorySlot();
  void DetachItemToInventorySlot();

 private:
  [[nodiscard]] VR_BackpackSlot* FirstHoveredSlot() const;
};

}  // namespace Roadmoor
