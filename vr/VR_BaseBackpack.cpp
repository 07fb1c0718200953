/*
 * Runs two small state machines, one for the big socket and one for the item sockets, each with a
 * counter in seconds. The open and close calls set states, and Update moves the counters and
 * derives the scales from them. A counter is not reset when the direction changes, so a reversed
 * motion continues from its present size. Start must record the full scales before hiding
 * anything, because the scales Update sets are fractions of them.
 */
#include "vr/VR_BaseBackpack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/xr/hands/HandGrabber.h"
#include "engine/xr/hands/SocketFilter.h"
#include "vr/VR_HandInventoryHover.h"

namespace Roadmoor {

namespace {

// The fraction of full size: a counter of 0.1 with a timer of 0.4 gives 0.25. A timer of zero or
// less gives 1 and avoids the division.
float BackpackGrowth(float counter, float timer) { return timer > 0.0f ? counter / timer : 1.0f; }

// False for a null grabbable, for one without a SocketFilter and for one whose filter lacks the
// kind Item.
bool IsBackpackItem(const engine::xr::hands::Grabbable* grabbable) {
  const auto* filter = grabbable ? grabbable->GetComponent<engine::xr::hands::SocketFilter>() : nullptr;
  return filter && filter->HasKind(engine::xr::hands::ItemKind::Item);
}

}  // namespace

void VR_BaseBackpack::Start() {
  FillSlotList();
  if (auto* big = bigSlot.Get()) {
    // Read before the scale is set to zero on the next line; the other way round the socket could
    // never grow again.
    initialBigSlotlScale = big->node().localScale();
    big->node().SetLocalScale(engine::Vector3{0.0f});
  }
  if (auto* scaler = inventoryScaler.Get()) {
    initialInventoryScale = scaler->localScale();
    scaler->SetLocalScale(engine::Vector3{HIDDEN_INVENTORY_SCALE});
  }
  bigSlotState = InventoryState::Closed;
  inventoryState = InventoryState::Closed;
}

void VR_BaseBackpack::FillSlotList() {
  engine::Node* slots = node().childCount() > 0 ? node().GetChild(0) : nullptr;
  // Sockets are appended, so comparing with the earlier size makes the warning depend on what this
  // call found, even if the list already had entries.
  const std::size_t before = itemSlots.size();
  for (std::size_t i = 0; slots && i < slots->childCount(); ++i)
    if (auto* socket = slots->GetChild(i)->GetComponent<engine::xr::hands::Socket>()) itemSlots.emplace_back(socket);
  if (itemSlots.size() == before)
    engine::Log::Warning("[VR_BaseBackpack] " + Describe() + ": the first child holds no item socket; nothing can be stored.");
}

void VR_BaseBackpack::Update() {
  const float deltaTime = engine::Time::deltaTime();
  UpdateBigSlot(deltaTime);
  UpdateItemSlots(deltaTime);
}

void VR_BaseBackpack::UpdateBigSlot(float deltaTime) {
  auto* big = bigSlot.Get();
  if (bigSlotState == InventoryState::Closing) {
    // Shrinking ends on the first frame that starts at or below CLOSED_COUNTER. With a timer of
    // 0.4, a counter of 0.03 is 7.5 percent of full size.
    if (bigSlotCounter > CLOSED_COUNTER) {
      bigSlotCounter = std::max(bigSlotCounter - deltaTime, 0.0f);
      if (big) big->node().SetLocalScale(initialBigSlotlScale * BackpackGrowth(bigSlotCounter, bigSlotScaleTimer));
    } else {
      // Switching off the first child hides what is left of the socket; DisplayBigSlot switches it
      // on again.
      if (big && big->node().childCount() > 0) big->node().GetChild(0)->SetActive(false);
      bigSlotState = InventoryState::Closed;
    }
  } else if (bigSlotState == InventoryState::Opening) {
    if (bigSlotCounter < bigSlotScaleTimer) {
      // The clamp makes the last step land exactly on full size; the state turns to Opened one
      // frame later.
      bigSlotCounter = std::min(bigSlotCounter + deltaTime, bigSlotScaleTimer);
      if (big) big->node().SetLocalScale(initialBigSlotlScale * BackpackGrowth(bigSlotCounter, bigSlotScaleTimer));
    } else {
      bigSlotState = InventoryState::Opened;
    }
  }
}

void VR_BaseBackpack::UpdateItemSlots(float deltaTime) {
  // The scale is written only on frames where the counter moved, so HIDDEN_INVENTORY_SCALE from
  // Start holds until the first opening.
  bool changed = false;
  if (inventoryState == InventoryState::Closing) {
    if (inventoryCounter > CLOSED_COUNTER) {
      inventoryCounter = std::max(inventoryCounter - deltaTime, 0.0f);
      changed = true;
    } else {
      inventoryState = InventoryState::Closed;
    }
  } else if (inventoryState == InventoryState::Opening) {
    if (inventoryCounter < inventoryScaleTimer) {
      inventoryCounter = std::min(inventoryCounter + deltaTime, inventoryScaleTimer);
      changed = true;
    } else {
      inventoryState = InventoryState::Opened;
    }
  }
  if (auto* scaler = inventoryScaler.Get(); scaler && changed)
    scaler->SetLocalScale(initialInventoryScale * BackpackGrowth(inventoryCounter, inventoryScaleTimer));
}

void VR_BaseBackpack::ToogleInventory() {
  if (inventoryState == InventoryState::Opening || inventoryState == InventoryState::Opened) {
    // Passing null means no item to store, so the big socket shrinks along with the item sockets.
    CloseInventory(nullptr);
    return;
  }
  bigSlotState = InventoryState::Closing;
  inventoryState = InventoryState::Opening;
}

void VR_BaseBackpack::OpenInventory() {
  bigSlotState = InventoryState::Closing;
  inventoryState = InventoryState::Opening;
}

void VR_BaseBackpack::OpenInventory(const VR_HandInventoryHover* hoveringHand) {
  const auto* grabber = hoveringHand ? hoveringHand->handGrabber.Get() : nullptr;
  // Any held object brings up the big socket here, whatever its kind, and the item sockets' state
  // is left alone.
  if (grabber && grabber->IsGrabbing()) {
    DisplayBigSlot();
  } else {
    inventoryState = InventoryState::Opening;
  }
}

void VR_BaseBackpack::CloseInventory(const engine::xr::hands::Grabbable* grabbedItem) {
  if (IsBackpackItem(grabbedItem)) {
    DisplayBigSlot();
  } else {
    bigSlotState = InventoryState::Closing;
  }
  inventoryState = InventoryState::Closing;
}

void VR_BaseBackpack::DisplayBigSlot() {
  bigSlotState = InventoryState::Opening;
  // The child must be active again before growing, since a finished shrink switched it off.
  if (auto* big = bigSlot.Get(); big && big->node().childCount() > 0) big->node().GetChild(0)->SetActive(true);
}

}  // namespace Roadmoor
