#pragma once
// VR_BaseBackpack: the sockets of the VR backpack and how they grow into view and shrink away.
// The item sockets are the sockets of the children of the backpack node's first child, in
// child order, scaled together through inventoryScaler; the big socket takes an item the
// player drops to store it. Each frame the big socket and the item sockets move towards
// their states: growing takes bigSlotScaleTimer and inventoryScaleTimer seconds from nothing
// to the scale they had at start; shrinking stops at a counter of CLOSED_COUNTER (the item
// sockets stay that small, the big socket's first child is switched off).
// A backpack without item sockets logs one warning at start and stores nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/xr/hands/Socket.h"

namespace engine::xr::hands {
class Grabbable;
}

namespace Roadmoor {

class VR_HandInventoryHover;

class VR_BaseBackpack : public engine::Component {
 public:
  enum class InventoryState { Opening = 0, Closing = 1, Closed = 2, Opened = 3 };
  static constexpr float CLOSED_COUNTER = 0.03f;
  static constexpr float HIDDEN_INVENTORY_SCALE = 0.01f;

  std::vector<engine::Ref<engine::xr::hands::Socket>> itemSlots;
  engine::Ref<engine::xr::hands::Socket> bigSlot;  // set in the editor
  float bigSlotScaleTimer = 0.4f;
  InventoryState bigSlotState = InventoryState::Closed;
  float bigSlotCounter = 0.0f;
  engine::Vector3 initialBigSlotlScale{1.0f};
  engine::Ref<engine::Node> inventoryScaler;  // set in the editor
  float inventoryScaleTimer = 0.4f;
  float inventoryCounter = 0.0f;
  engine::Vector3 initialInventoryScale{1.0f};
  InventoryState inventoryState = InventoryState::Closed;

  void ToogleInventory();
  // Big socket shrinking, item sockets growing.
  void OpenInventory();
  // The big socket when the hand holds something, else the item sockets.
  void OpenInventory(const VR_HandInventoryHover* hoveringHand);
  // The item sockets shrink; the big socket grows for an item of the kind Item, else shrinks.
  void CloseInventory(const engine::xr::hands::Grabbable* grabbedItem);
  void DisplayBigSlot();
  void ConcealBigSlot() { bigSlotState = InventoryState::Closing; }
  void DisplayStoredItems() { inventoryState = InventoryState::Opening; }
  void ConcealStoredItems() { inventoryState = InventoryState::Closing; }
  void FillSlotList();

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateBigSlot(float deltaTime);
  void UpdateItemSlots(float deltaTime);
};

}  // namespace Roadmoor
