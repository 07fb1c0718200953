#pragma once
// MainScreenController: the main screen's buttons and the moves between the main menu's
// screens on its history (the main screen always at its bottom; a dialog is a screen too).
//   Init  UpdateButtonInteractability, then the wiring: continue, new game (a dialog when a
//         game was started), settings and exit hand over to the save-game service, the
//         settings screen or the exit dialog; replay pushes the ride list, whose ride k plays
//         ride k + 1; the back buttons of the ride list and of the credits pop; the mobile
//         layout's buttons stand in for the desktop ones. Each button is rewired, not added to.
//   UpdateButtonInteractability  continue shown while the game can be continued, replay
//         once a ride is unlocked (or with UnlockAllRides), the desktop ones hidden by
//         _disableContinue and _disableReplay; ride k usable when k is 0, below the unlocked
//         count or, after a just-finished ride, the next one; the spacer only for text at
//         most 1.2 times its size
//   OnNavigationCancel  nothing on the bottom screen alone; else the top screen's back
//         button's click, or a pop
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/mainmenu/MainMenuReferences.h"

namespace Tarnwick::Persistence {
class PlayerService;
}
namespace Tarnwick::Services {
class SceneManagementService;
}

namespace Roadmoor {

class InputService;
class MainMenuScreen;

class MainScreenController : public engine::Component {
 public:
  using Action = engine::Delegate<void()>;

  void Init();
  // PushFade on the history; entering the screen's group through the input service when asked.
  void PushScreen(MainMenuScreen* screen, bool enterSelectableGroup);
  void PopScreen() { PopScreen(true); }
  void PopScreen(bool enterSelectableGroup);
  void InitSelectableGroups();
  void ReenterSelectableGroup();
  // Shows the quality detection's warning once, clearing it.
  void AutoDetectResult();
  void OpenDialogMessageBox(std::string_view headerTextKey, std::string_view yesButtonTextKey,
                            std::string_view noButtonTextKey, Action YesAction);
  void UpdateButtonInteractability();
  // A click on alternate raises regular's click; alternate is shown exactly as regular is now.
  static void ConfigureAlternateToMatchRegular(engine::Button* alternate, engine::Button* regular);
  void OnNewGame();
  void LoadRide(int rideNumber);
  void QuitGame();
  void OnNavigationCancel();
  // After a cheat changed the unlocks: the buttons again, the first shown entry selected.
  void ToggleCheat();

  [[nodiscard]] bool UnlockAllRides() const { return _unlockAllRides; }
  void SetUnlockAllRides(bool value) { _unlockAllRides = value; }
  [[nodiscard]] const MainMenuReferences::MainScreen* MainScreen() const;
  [[nodiscard]] const MainMenuReferences::MainScreen* MainScreenMobile() const;
  [[nodiscard]] const MainMenuReferences::ReplayScreen* ReplayScreen() const;
  [[nodiscard]] MainMenuReferences::ScreenHistory* MainMenuHistory() const;

  engine::Ref<MainMenuReferences> _mainMenuReferences;
  bool _disableContinue = false;
  bool _disableReplay = false;
  bool _unlockAllRides = false;
  engine::Ref<Tarnwick::Services::SceneManagementService> _sceneManagementService;
  engine::Ref<Tarnwick::Persistence::PlayerService> _playerService;
  engine::Ref<Roadmoor::InputService> _inputService;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnContinueClicked();
  void OnReplayClicked();
  void OnNewGameClicked();
  void OnSettingsClicked();
  void OnExitClicked();
  void EnterGroupOf(MainMenuScreen* screen);
};

}  // namespace Roadmoor
