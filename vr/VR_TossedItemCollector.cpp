/*
 * Trigger entries are filtered by kind and handed to StoreOnFirstEmptySlot, which other callers
 * may also use directly. That method does not check the kind itself, so a direct caller has to
 * choose a suitable item.
 */
#include "vr/VR_TossedItemCollector.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/xr/hands/Grabbable.h"
#include "engine/xr/hands/Socket.h"
#include "engine/xr/hands/SocketFilter.h"
#include "vr/VR_BaseBackpack.h"
#include "vr/VR_ItemPositionReseter.h"

namespace Roadmoor {

void VR_TossedItemCollector::Start() {
  trigger_ = GetComponent<engine::Collider>();
  if (auto* trigger = trigger_.Get()) trigger->onTriggerEnter.Add({this, &VR_TossedItemCollector::OnTriggerEnter});
}

void VR_TossedItemCollector::OnDestroy() {
  if (auto* trigger = trigger_.Get()) trigger->onTriggerEnter.Remove({this, &VR_TossedItemCollector::OnTriggerEnter});
}

void VR_TossedItemCollector::OnTriggerEnter(engine::Collider& other) {
  auto* filter = other.GetComponent<engine::xr::hands::SocketFilter>();
  if (filter && filter->HasKind(engine::xr::hands::ItemKind::Item)) StoreOnFirstEmptySlot(filter);
}

void VR_TossedItemCollector::StoreOnFirstEmptySlot(engine::xr::hands::SocketFilter* item) {
  auto* backpack = backpackInventory.Get();
  auto* grabbable = item ? item->GetComponent<engine::xr::hands::Grabbable>() : nullptr;
  if (!backpack || !grabbable) return;
  // The order of itemSlots decides which slot fills first; unset slots and sockets already holding
  // something are passed over.
  for (const auto& slot : backpack->itemSlots) {
    auto* socket = slot.Get();
    if (!socket || socket->IsGrabbing()) continue;
    engine::Node& itemNode = item->node();
    // Taken before the grab and written back after it, so that whatever the grab does to the local
    // scale does not last.
    const engine::Vector3 scale = itemNode.localScale();
    socket->TryGrab(*grabbable);
    itemNode.SetLocalScale(scale);
    if (auto* reseter = item->GetComponent<VR_ItemPositionReseter>()) reseter->SetWasStored();
    // Ends the search, so one call tries to put the item into one socket at most.
    return;
  }
}

}  // namespace Roadmoor
