#pragma once
// MainScreenController: the main screen's buttons and the moves between the main menu's
// screens on its history.
//   Init  wires the buttons, once however often it runs: continue and new game hand over to
//         the save-game service, the replay screen's ride buttons replay their ride (ride 1
//         first), replay, settings and credits push their screens entering their groups,
//         quit ends the game. A button that is not set is left out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Roadmoor {

class MainMenuReferences;
class MainMenuScreen;

class MainScreenController : public engine::Component {
 public:
  void Init();
  // Pushes the screen on the main-menu history with a fade, entering its selection group
  // when asked. A missing screen changes nothing.
  void PushScreen(MainMenuScreen* screen, bool enterSelectableGroup);
  // The main and replay screens' groups learn the selectables under their screens when they
  // have none yet.
  void InitSelectableGroups();
  // Enters the top screen's selection group again.
  void ReenterSelectableGroup();
  // Where the quality detection's warning is shown (its dialog is still to come).
  void AutoDetectResult();

  void OnContinueClicked();
  void OnNewGameClicked();
  void OnReplayClicked();
  void OnSettingsClicked();
  void OnCreditsClicked();
  void OnQuitClicked();
  // Ride numbers count from 1.
  void OnReplayRideClicked(int rideNum);

  engine::Ref<MainMenuReferences> _mainMenuReferences;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Button> newGameButton;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> creditsButton;
  engine::Ref<engine::Button> quitButton;
  bool isInitialized = false;
};

}  // namespace Roadmoor
