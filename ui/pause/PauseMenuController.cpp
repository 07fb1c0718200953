/*
 * Drives the pause menu, whose buttons pop the menu, open a yes/no dialog through the UI manager
 * or open the game centre. Leaving takes two steps: the click only opens the dialog, and the
 * dialog's yes action then calls BackToMainMenu or QuitGame, which pass the request to the
 * GameManager. Showing and hiding the menu is also reported to the narrative graphs.
 */
#include "ui/pause/PauseMenuController.h"

#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"
#include "input/InputService.h"
#include "platform/GameCenterUtility.h"
#include "presentation/audio/SoundService.h"
#include "ui/UIManager.h"

namespace Roadmoor {

namespace {

using Tarnwick::Services::FindService;

// Removing the listeners first keeps a repeated Init from making one click run the handler twice.
// A null button is skipped, so a menu may lack an entry.
void Rewire(engine::Button* button, PauseMenuController* menu, void (PauseMenuController::*handler)()) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(engine::Delegate<void()>(menu, handler));
}

}  // namespace

void PauseMenuController::Init() {
  CanvasScreen::Init();
  Rewire(resumeButton.Get(), this, &PauseMenuController::OnResume);
  Rewire(mainmenuButton.Get(), this, &PauseMenuController::ShowBackToMainMenuGameDialog);
  if (auto* button = gameCenterButton.Get()) button->onClick.AddListener(&GameCenterUtility::OpenGameCenter);
  Rewire(quitButton.Get(), this, &PauseMenuController::ShowQuitGameDialog);
  GameCenterUtility::SetupGameCenterAccessPointEnvironment(
      gameCenterAccessPointController.Get(), gameCenterAccessPointCanvasGroup.Get(),
      gameCenterAccessPointSelectableGroup.Get(), menuEntriesSelectableGroup.Get(), false, false);
  if (auto* group = SelectableGroup()) group->Init(true);
}

void PauseMenuController::OnPush() {
  // The menu's group is entered only after both groups have been rediscovered, so the forced
  // selection works on refreshed groups.
  if (auto* entries = menuEntriesSelectableGroup.Get()) entries->Rediscover(true, false);
  auto* group = SelectableGroup();
  if (group) group->Rediscover(true, false);
  if (auto* input = InputService()) input->EnterSelectableGroup(group, EnterFlags::ForceSelect, 0);
}

void PauseMenuController::Show() {
  // The base class goes first, so the graphs get the event after the menu has changed. Hide keeps
  // the same order.
  MenuOverlayBase::Show();
  SendNarrativeGraphEvent("OpenMenu");
}

void PauseMenuController::Hide() {
  MenuOverlayBase::Hide();
  SendNarrativeGraphEvent("CloseMenu");
}

void PauseMenuController::SendNarrativeGraphEvent(std::string_view eventName) {
  // Uses no menu state. Without a GameManager or a narrative manager the event is dropped, not
  // kept for later.
  if (!GameManager::IsInstantiated()) return;
  auto* narrative = GameManager::Instance()->NarrativeSystemManager();
  if (!narrative) return;
  // A graph may register or leave while it handles the event: the list is walked as it was.
  const auto controllers = narrative->currentGraphController;
  for (const auto& controller : controllers)
    if (controller) controller->SendEvent(eventName);
}

void PauseMenuController::OnResume() { PopMenu(); }

void PauseMenuController::ShowBackToMainMenuGameDialog() {
  // Only the yes action is passed, so this menu takes no part in a refusal. The delegate is bound
  // to this menu, which must still exist when the player confirms.
  if (auto* ui = UIManager())
    ui->OpenDialogMessageBox("Pause.Dialog.MainMenu", "General.Yes", "General.No",
                             engine::Delegate<void()>(this, &PauseMenuController::BackToMainMenu));
}

void PauseMenuController::ShowQuitGameDialog() {
  if (auto* ui = UIManager())
    ui->OpenDialogMessageBox("Pause.Dialog.Quit", "General.Yes", "General.No",
                             engine::Delegate<void()>(this, &PauseMenuController::QuitGame));
}

void PauseMenuController::BackToMainMenu() {
  // Looked up at confirmation, not when the dialog opens, since the GameManager may have gone in
  // between.
  if (GameManager::IsInstantiated()) GameManager::Instance()->BackToMainMenu();
}

void PauseMenuController::QuitGame() {
  if (GameManager::IsInstantiated()) GameManager::Instance()->QuitGame();
}

void PauseMenuController::Restart() {
  // RestartRide is static, so it is called without a GameManager check, and the services are
  // passed as found. Popping the menu is a callback, which leaves its moment in the sequence to
  // RestartRide.
  GameManager::RestartRide(FindService<Tarnwick::Persistence::PlayerService>(),
                           FindService<Tarnwick::Services::SceneManagementService>(), SoundService(), true,
                           [this] { PopMenu(); }, "[PauseMenu] Restart", this);
}

}  // namespace Roadmoor
