#include "ui/MenuOverlayBase.h"

#include "ui/UIManager.h"

namespace Roadmoor::UI {

void MenuOverlayBase::Init(Roadmoor::UI::UIManager& uiManager) { uiManager_ = &uiManager; }

Roadmoor::InputService* MenuOverlayBase::InputService() const {
  auto* ui = UIManager();
  return ui ? ui->InputService() : nullptr;
}

void MenuOverlayBase::PopMenu() {
  if (auto* ui = UIManager()) ui->PopMenu();
}

}  // namespace Roadmoor::UI
