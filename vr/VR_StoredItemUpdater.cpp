/*
 * Listens to the grab event of the socket on its own node and passes the mark on to the grabbed
 * item's VR_ItemPositionReseter.
 */
#include "vr/VR_StoredItemUpdater.h"

#include "engine/xr/hands/Grabbable.h"
#include "vr/VR_ItemPositionReseter.h"

namespace Roadmoor {

void VR_StoredItemUpdater::Start() {
  socket_ = GetComponent<engine::xr::hands::Socket>();
  if (auto* socket = socket_.Get()) socket->grabbed.Add({this, &VR_StoredItemUpdater::OnGrabbed});
}

void VR_StoredItemUpdater::OnDestroy() {
  if (auto* socket = socket_.Get()) socket->grabbed.Remove({this, &VR_StoredItemUpdater::OnGrabbed});
}

void VR_StoredItemUpdater::OnGrabbed(engine::xr::hands::HandGrabber* /*grabber*/,
                                     engine::xr::hands::Grabbable& /*grabbable*/) {
  ItemWasStored();
}

void VR_StoredItemUpdater::ItemWasStored() {
  auto* socket = socket_.Get();
  // Asks the socket for the item instead of using the event's arguments, so the method also works
  // when called directly. An empty socket or an item without a reseter is left alone.
  auto* item = socket ? socket->GrabbedTarget() : nullptr;
  if (auto* reseter = item ? item->GetComponent<VR_ItemPositionReseter>() : nullptr) reseter->SetWasStored();
}

}  // namespace Roadmoor
