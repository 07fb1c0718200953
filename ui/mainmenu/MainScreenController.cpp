#include "ui/mainmenu/MainScreenController.h"

#include "ui/mainmenu/MainMenuReferences.h"

namespace Roadmoor {

void MainScreenController::PushScreen(MainMenuScreen* screen, bool enterSelectableGroup) {
  auto* references = _mainMenuReferences.Get();
  if (!screen || !references) return;
  references->MainMenuHistory.PushFade(screen);
  if (enterSelectableGroup)
    if (auto* group = screen->SelectableGroup()) group->DefaultEnter(Roadmoor::EnterFlags::None, 0);
}

void MainScreenController::InitSelectableGroups() {
  auto* references = _mainMenuReferences.Get();
  if (!references) return;
  for (MainMenuScreen* screen : {references->mainScreen.screen.Get(), references->replayScreen.screen.Get()}) {
    Roadmoor::SelectableGroup* group = screen ? screen->SelectableGroup() : nullptr;
    if (group && group->DiscoveredSelectables().empty()) group->Rediscover(true, false);
  }
}

void MainScreenController::ReenterSelectableGroup() {
  auto* references = _mainMenuReferences.Get();
  MainMenuScreen* top = references ? references->MainMenuHistory.TopScreen() : nullptr;
  if (auto* group = top ? top->SelectableGroup() : nullptr) group->DefaultEnter(Roadmoor::EnterFlags::None, 0);
}

// The dialog that reports the warning is still to come; until it is, the warning stays
// pending for it rather than being cleared unseen.
void MainScreenController::AutoDetectResult() {}

}  // namespace Roadmoor
