/*
 * Subscribes to the click event of the interactable on its own node in Awake and unsubscribes in
 * OnDestroy. A click asks the interactable for permission and then passes through the game manager
 * to the UI manager, which opens the inventory.
 */
#include "vr/BackpackInteractable.h"

#include "engine/xr/hands/PlayerController.h"
#include "engine/xr/hands/SocketFilter.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/OXRInteractionContext.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_Utils.h"
#include "vr/VR_BackpackInventory.h"
#include "vr/VR_TossedItemCollector.h"

namespace Roadmoor::VR {

void BackpackInteractable::Awake() {
  interactable_ = node().GetComponent<RegisteredInteractable>();
  if (interactable_)
    interactable_->onClickedWithContext.Add({this, &BackpackInteractable::HandleOnClickedWithContext});
}

void BackpackInteractable::OnDestroy() {
  // Remove names the same object and method pair that Awake added, so the event keeps no handler
  // to this component after its destruction.
  if (interactable_)
    interactable_->onClickedWithContext.Remove({this, &BackpackInteractable::HandleOnClickedWithContext});
}

void BackpackInteractable::HandleOnClickedWithContext(InteractionContext& /*context*/) {
  if (!interactable_ || !interactable_->canOpenInventory()) return;
  UIManager* ui = GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr;
  if (ui) ui->OpenInventory();
}

bool BackpackInteractable::HandleOnClickWithOXRContext(const OXRInteractionContext* context) {
  if (!context || !engine::xr::hands::PlayerController::Instance()) return false;
  auto* grabber = OXR_Utils::GetHandGrabberFromPointer(context->uiPointer.Get());
  auto* held = grabber ? grabber->HeldGrabbable() : nullptr;
  // The filter is looked up while the hand still holds the item, since the way to it goes through
  // HeldGrabbable; the release comes after the checks, so a refused click leaves the hand as it
  // was.
  auto* filter = held ? held->GetComponent<engine::xr::hands::SocketFilter>() : nullptr;
  if (!filter || !filter->HasKind(engine::xr::hands::ItemKind::Item)) return false;
  grabber->ForceRelease();
  auto* rig = OXR_Rig::staticRig.Get();
  auto* backpack = rig ? rig->backpack.Get() : nullptr;
  if (auto* collector = backpack ? backpack->ItemCollector() : nullptr) collector->StoreOnFirstEmptySlot(filter);
  return true;
}

}  // namespace Roadmoor::VR
