/*
 * Moves an item between the hand and the first slot in backpackSlotBeingHovered, a list that
 * VR_BackpackSlot fills and empties from its trigger events. UngrabItem and DetachItem check the
 * conditions, and the two longer methods do the reparenting and the physics changes. The item's
 * scale is kept in itemInitialScale on this hand between storing and taking out.
 */
#include "vr/VR_InventorySlotActivator.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "vr/VR_BackpackSlot.h"

namespace Roadmoor {

namespace {

// The child at each index in turn; null where one is missing.
engine::Node* SlotItemChildAt(engine::Node* node, std::initializer_list<std::size_t> path) {
  // Once a child is missing, node stays null for the rest of the path. {1, 2} means the third
  // child of the second child.
  for (const std::size_t index : path) node = node && index < node->childCount() ? node->GetChild(index) : nullptr;
  return node;
}

}  // namespace

VR_BackpackSlot* VR_InventorySlotActivator::FirstHoveredSlot() const {
  return backpackSlotBeingHovered.empty() ? nullptr : backpackSlotBeingHovered.front().Get();
}

void VR_InventorySlotActivator::UngrabItem() {
  const VR_BackpackSlot* slot = FirstHoveredSlot();
  // Storing comes before the clearing below because AttachItemToInventorySlot reads grabbedItem.
  if (slot && !slot->item && grabbedItemType == GrabbedItemType::InventoryItem) AttachItemToInventorySlot();
  grabbedItem = nullptr;
  grabbedItemType = GrabbedItemType::None;
}

void VR_InventorySlotActivator::DetachItem() {
  const VR_BackpackSlot* slot = FirstHoveredSlot();
  if (slot && slot->item) DetachItemToInventorySlot();
}

void VR_InventorySlotActivator::AttachItemToInventorySlot() {
  VR_BackpackSlot* slot = FirstHoveredSlot();
  RegisteredInteractable* held = grabbedItem.Get();
  // Checks only that there is a slot and an item. UngrabItem has already made sure that the slot
  // is empty; a direct call on a filled slot would replace its item reference.
  if (!slot || !held) return;
  engine::Node& itemNode = held->node();
  slot->item = held;
  slot->snapPointModuleR = SlotItemChildAt(&itemNode, {1, 1});
  slot->snapPointModuleL = SlotItemChildAt(&itemNode, {1, 2});
  engine::Log::Warning("Stored " + itemNode.name() + " on slot " + slot->node().name(), this);
  // Saved so that DetachItemToInventorySlot can put the same local scale back.
  itemInitialScale = itemNode.localScale();
  itemNode.SetParent(&slot->node(), false);
  itemNode.SetLocalPosition(engine::Vector3{0.0f});
  if (auto* body = itemNode.GetComponent<engine::Rigidbody>()) {
    // Without gravity and with its position frozen the item stays at the slot's centre, while its
    // rotation is left free.
    body->useGravity = false;
    body->velocity = engine::Vector3{0.0f};
    body->angularVelocity = engine::Vector3{engine::Time::deltaTime() * 30.0f, 0.0f, 0.0f};
    body->constraints = engine::RigidbodyConstraints::FreezePosition;
  }
}

void VR_InventorySlotActivator::DetachItemToInventorySlot() {
  VR_BackpackSlot* slot = FirstHoveredSlot();
  RegisteredInteractable* stored = slot ? slot->item.Get() : nullptr;
  if (!stored) return;
  engine::Node& itemNode = stored->node();
  engine::Log::Warning("Grabbed " + itemNode.name() + " from slot " + slot->node().name(), this);
  if (auto* body = itemNode.GetComponent<engine::Rigidbody>()) body->constraints = engine::RigidbodyConstraints::None;
  itemNode.SetParent(nullptr);
  // Written after the item has left the slot, so that the saved scale is the one that lasts.
  itemNode.SetLocalScale(itemInitialScale);
  // An empty reference is what marks the slot as free for the next item.
  slot->item = nullptr;
}

}  // namespace Roadmoor
