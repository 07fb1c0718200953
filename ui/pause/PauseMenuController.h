#pragma once
// PauseMenuController: the ride's pause menu, an overlay menu the UIManager opens on the
// pause button or on a loss of focus.
//   Init      rewires the entries (each loses its listeners first): resume, the dialogs of
//             back to the main menu and of quit, the game centre; sets up the access point
//             with its access point and automatic toggling off
//   OnPush    rediscovers the entry group and the menu's group, then enters the menu's group
//             with ForceSelect
//   Show/Hide the screen, then "OpenMenu" or "CloseMenu" to every graph controller the
//             narrative system manager holds, in list order, only inside a ride. A dialog
//             covering and uncovering the menu hides and shows it too.
//   Restart   leaves the ride (OnQuitRide once, the video off) without loading the main
//             menu, pops the menu, resets the current ride's record, stops all sound and
//             loads the current ride's set behind the loading screen; a ride without a set
//             logs one error and nothing changes
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/GameCenterAccessPointController.h"
#include "ui/MenuOverlayBase.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

class PauseMenuController : public MenuOverlayBase {
 public:
  void Init() override;
  void OnPush() override;
  void Show() override;
  void Hide() override;

  static void SendNarrativeGraphEvent(std::string_view eventName);
  void OnResume();
  void ShowBackToMainMenuGameDialog();
  void ShowQuitGameDialog();
  void BackToMainMenu();
  void QuitGame();
  void Restart();

  engine::Ref<engine::Button> resumeButton, mainmenuButton, quitButton;
  engine::Ref<engine::Button> gameCenterButton;  // optional
  engine::Ref<Roadmoor::SelectableGroup> menuEntriesSelectableGroup;
  engine::Ref<GameCenterAccessPointController> gameCenterAccessPointController;
  engine::Ref<engine::CanvasGroup> gameCenterAccessPointCanvasGroup;
  engine::Ref<Roadmoor::SelectableGroup> gameCenterAccessPointSelectableGroup;
};

}  // namespace Roadmoor
