/*
 * Ties the backpack to the rig, to its trigger and to the big socket's grab event. Trigger events
 * keep handsHoveringInventory, and that list going from empty to filled or back decides when the
 * base class is told to open or close. The handlers only request states; the scaling itself
 * happens in the base class's Update. Listeners added in Start are removed in OnDestroy with the
 * same object and method pairs.
 */
#include "vr/VR_BackpackInventory.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/SocketFilter.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_HandInventoryHover.h"
#include "vr/VR_TossedItemCollector.h"

namespace Roadmoor {

namespace {

// A rig above the backpack wins over the static one; callers must still check for null.
VR::OXR_Rig* BackpackRig(const engine::Node& backpack) {
  if (auto* rig = backpack.GetComponentInParent<VR::OXR_Rig>()) return rig;
  return VR::OXR_Rig::staticRig.Get();
}

}  // namespace

void VR_BackpackInventory::OnEnable() {
  if (auto* rig = BackpackRig(node())) rig->backpack = this;
}

void VR_BackpackInventory::OnDisable() {
  // Clears the rig's reference only while it points here, so another backpack that took the place
  // meanwhile keeps it.
  if (auto* rig = BackpackRig(node()); rig && rig->backpack.Get() == this) rig->backpack = nullptr;
}

void VR_BackpackInventory::Start() {
  // The base Start records the sockets' full scales and hides them, so it runs before any listener
  // can open the backpack.
  VR_BaseBackpack::Start();
  if (auto* big = bigSlot.Get()) big->grabbed.Add({this, &VR_BackpackInventory::AddToBackpack});
  trigger_ = GetComponent<engine::Collider>();
  if (auto* trigger = trigger_.Get()) {
    trigger->onTriggerEnter.Add({this, &VR_BackpackInventory::OnTriggerEnter});
    trigger->onTriggerExit.Add({this, &VR_BackpackInventory::OnTriggerExit});
  }
}

void VR_BackpackInventory::OnDestroy() {
  if (auto* big = bigSlot.Get()) big->grabbed.Remove({this, &VR_BackpackInventory::AddToBackpack});
  if (auto* trigger = trigger_.Get()) {
    trigger->onTriggerEnter.Remove({this, &VR_BackpackInventory::OnTriggerEnter});
    trigger->onTriggerExit.Remove({this, &VR_BackpackInventory::OnTriggerExit});
  }
}

void VR_BackpackInventory::OnTriggerEnter(engine::Collider& other) {
  auto* hand = other.GetComponent<VR_HandInventoryHover>();
  if (!hand) return;
  // Drops references to nodes that are gone; a leftover one would keep the list from being empty
  // and the backpack from opening for the next hand.
  std::erase_if(handsHoveringInventory, [](const engine::Ref<engine::Node>& n) { return !n; });
  // Tested before this hand is added, since afterwards the list is never empty.
  if (handsHoveringInventory.empty()) OpenInventory(hand);
  engine::Ref<engine::Node> handNode = &other.node();
  if (std::find(handsHoveringInventory.begin(), handsHoveringInventory.end(), handNode) == handsHoveringInventory.end())
    handsHoveringInventory.push_back(handNode);
}

void VR_BackpackInventory::OnTriggerExit(engine::Collider& other) {
  auto* hand = other.GetComponent<VR_HandInventoryHover>();
  if (!hand) return;
  auto* grabber = hand->handGrabber.Get();
  const engine::xr::hands::Grabbable* held = grabber ? grabber->HeldGrabbable() : nullptr;
  const engine::Ref<engine::Node> handNode = &other.node();
  // Removes the leaving hand and dead references together, so the emptiness test below counts only
  // hands still present.
  std::erase_if(handsHoveringInventory, [&](const engine::Ref<engine::Node>& n) { return !n || n == handNode; });
  if (handsHoveringInventory.empty()) CloseInventory(held);
}

void VR_BackpackInventory::AddToBackpack(engine::xr::hands::HandGrabber* /*grabber*/,
                                         engine::xr::hands::Grabbable& grabbable) {
  if (auto* collector = itemCollector.Get())
    collector->StoreOnFirstEmptySlot(grabbable.GetComponent<engine::xr::hands::SocketFilter>());
  ConcealBigSlot();
  // With no hand left in the trigger the item sockets keep the state they have, so storing an item
  // does not reopen a backpack that was left.
  if (!handsHoveringInventory.empty()) DisplayStoredItems();
}

}  // namespace Roadmoor
