#include "vr/BackpackInteractable.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/OXR.h"

namespace Roadmoor::VR {

void BackpackInteractable::Awake() {
  interactable_ = node().GetComponent<RegisteredInteractable>();
  if (interactable_) interactable_->onClickedWithContext.Add({this, &BackpackInteractable::OnClicked});
}

void BackpackInteractable::OnDestroy() {
  if (interactable_) interactable_->onClickedWithContext.Remove({this, &BackpackInteractable::OnClicked});
}

void BackpackInteractable::OnClicked(InteractionContext& /*context*/) {
  if (OXR::enabled || !interactable_ || !interactable_->canOpenInventory()) return;
  UIManager* ui = GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr;
  if (ui) ui->OpenInventory();
}

}  // namespace Roadmoor::VR
