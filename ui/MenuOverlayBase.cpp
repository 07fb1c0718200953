/*
 * Connects an overlay menu to the UIManager for its services and the menu stack. The manager is
 * looked up on each call, so without one the getters return null and push, pop and input reset do
 * nothing.
 */
#include "ui/MenuOverlayBase.h"

#include "flow/GameManager.h"
#include "ui/UIManager.h"

namespace Roadmoor {

void MenuOverlayBase::Awake() {
  CanvasScreen::Awake();
  if (!_selectableGroup) _selectableGroup = GetComponent<Roadmoor::SelectableGroup>();
}

Roadmoor::UIManager* MenuOverlayBase::UIManager() const {
  // A live ride root decides alone: if its manager is null, ownManager_ is not tried.
  if (GameManager::IsInstantiated()) return GameManager::Instance()->UIManager();
  return ownManager_.Get();
}

Roadmoor::InputService* MenuOverlayBase::InputService() const {
  const auto* ui = UIManager();
  return ui ? ui->InputService() : nullptr;
}

Roadmoor::SoundService* MenuOverlayBase::SoundService() const {
  const auto* ui = UIManager();
  return ui ? ui->SoundService() : nullptr;
}

Roadmoor::VideoService* MenuOverlayBase::VideoService() const {
  const auto* ui = UIManager();
  return ui ? ui->VideoService() : nullptr;
}

void MenuOverlayBase::OnPop() {
  if (!_resetInputOnPop) return;
  if (auto* ui = UIManager()) ui->ResetInputAfterPop();
}

void MenuOverlayBase::PushMenu() {
  if (auto* ui = UIManager()) ui->PushMenu(this, false);
}

void MenuOverlayBase::PopMenu() {
  if (auto* ui = UIManager()) ui->PopMenu();
}

}  // namespace Roadmoor
