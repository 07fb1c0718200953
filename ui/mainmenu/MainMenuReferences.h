#pragma once
// MainMenuReferences: the main-menu scene's one record of its screens and controllers. The
// history and the two groups are made with it and filled by the menu's initialiser.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "platform/GameCenterAccessPointController.h"
#include "ui/layout/ScreenLayoutSwitcher.h"
#include "ui/mainmenu/CreditsController.h"
#include "ui/faders/GraphicsFader.h"
#include "ui/mainmenu/MainMenuScreen.h"
#include "ui/mainmenu/SettingsScreenController.h"
#include "ui/pause/ModalWindowController.h"
#include "ui/screenflow/ScreenGroup.h"
#include "ui/screenflow/ScreenHistory.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

class MainScreenController;

class MainMenuReferences : public engine::Component {
 public:
  struct BaseScreen {
    engine::Ref<MainMenuScreen> screen;
  };
  struct MainScreen : BaseScreen {
    engine::Ref<engine::Node> spacer;  // shown for text at most 1.2 times its size
    engine::Ref<engine::Button> continueButton, replayButton, newGameButton, settingsButton;
    engine::Ref<engine::Button> gameCenterButton;  // optional
    engine::Ref<engine::Button> exitButton;
  };
  struct ReplayScreen : BaseScreen {
    // Shows the VR rig's black box over 0.5 s while the chosen ride loads.
    void FadeScreen();
    std::vector<engine::Ref<engine::Button>> rideButtons;  // ride 1 first
  };
  struct SettingsGeneralScreen : BaseScreen {
    engine::Ref<engine::Toggle> tabToggle;
  };
  using ScreenGroup = Cindervale::ScreenFlow::ScreenGroup<MainMenuScreen>;
  using ScreenHistory = Cindervale::ScreenFlow::ScreenHistory<MainMenuScreen>;

  engine::Ref<MainScreenController> mainScreenController;
  engine::Ref<SettingsScreenController> settingsScreenController;
  engine::Ref<ScreenLayoutSwitcher> mainScreenLayoutSwitcher;
  engine::Ref<CreditsController> creditsController;
  engine::Ref<ModalWindowController> modalWindowController;
  engine::Ref<GameCenterAccessPointController> gameCenterAccessPointController;
  engine::Ref<Roadmoor::SelectableGroup> gameCenterAccessPointSelectableGroup;
  engine::Ref<engine::Button> gameCenterAccessPointButton;
  engine::Ref<engine::CanvasGroup> gameCenterAccessPointCanvasGroup;
  engine::Ref<GraphicsFader> introOverlayGraphicsFader;
  engine::Ref<Roadmoor::SelectableGroup> mainScreenMenuSelectableGroup;

  MainScreen mainScreen, mainScreenMobile;
  ReplayScreen replayScreen;
  BaseScreen settingsScreen;
  SettingsGeneralScreen settingsGeneralScreen;
  BaseScreen settingsVideoScreen, settingsAudioScreen, settingsControlsScreen, settingsQualityScreen,
      settingsLanguageScreen, settingsResolutionScreen, settingsRenderResolutionScreen, settingsDisplayScreen;
  BaseScreen creditsScreen;

  ScreenHistory MainMenuHistory;
  ScreenGroup AllScreensGroup;
  ScreenGroup SettingsSubScreenGroup;
};

}  // namespace Roadmoor
