/*
 * Gathers the menu's scene references in nested records, so that menu code can reach a control
 * through one component. The screen records derive from BaseScreen, which lets shared code handle
 * any of them through its screen field. Tab pages add a toggle through SettingsTabSubScreen, and
 * the list screens share the template and entries of SettingsDropdownListScreen. Apart from
 * FadeScreen there is no logic here: other code fills the history and groups and attaches the
 * behaviour.
 */
#pragma once
// MainMenuReferences: the main-menu scene's one record of its screens and controllers. The
// history and the two groups are made with it and filled by the menu's initialiser.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"
#include "engine/loc/Localize.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/GameCenterAccessPointController.h"
#include "ui/layout/ScreenLayoutSwitcher.h"
#include "ui/mainmenu/CreditsController.h"
#include "ui/faders/GraphicsFader.h"
#include "ui/mainmenu/MainMenuScreen.h"
#include "ui/mainmenu/SettingsDropdownListEntry.h"
#include "ui/pause/ModalWindowController.h"
#include "ui/screenflow/ScreenGroup.h"
#include "ui/screenflow/ScreenHistory.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

// Declared by name only, as the record just holds references to them; code that calls into either
// controller includes its header itself.
class MainScreenController;
class SettingsScreenController;

class MainMenuReferences : public engine::Component {
 public:
  // The common base: a function taking a BaseScreen can work with any screen record below,
  // whatever controls it adds.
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
  // The settings screen and its four tab pages.
  struct SettingsScreen : BaseScreen {
    // These two go together and may both be missing, so test them before use.
    engine::Ref<engine::Node> videoScreenTabButtonThing, SpacerOfVideoScreenTabButtonThing;  // optional
    engine::Ref<engine::ToggleGroup> tabToggleGroup;
    engine::Ref<engine::Button> achievementsButton;
    engine::Ref<engine::Node> achievementsButtonSpacer;  // optional
    engine::Ref<engine::Button> creditsButton, supportButton, privacyButton, websiteButton, facebookButton,
        twitterButton;
  };
  // Base of the four tab pages: it ties a page's screen to the toggle that stands for it, so the
  // tabs can be handled alike.
  struct SettingsTabSubScreen : BaseScreen {
    engine::Ref<engine::Toggle> tabToggle;
  };
  struct SettingsGeneralScreen : SettingsTabSubScreen {
    // The counterpart of SettingsLanguageScreen below; the other four list screens have their
    // buttons on the video page.
    engine::Ref<engine::Button> lanquageSelectionButton;
    engine::Ref<engine::loc::Localize> lanquageSelectionLocalize;
    engine::Ref<engine::Toggle> subtitlesToggle;
    engine::Ref<engine::Slider> fontScaleSlider;
    engine::Ref<engine::text::TextMesh> fontSizeText;
    engine::Ref<engine::Button> deleteSavegameButton;
  };
  struct SettingsVideoScreen : SettingsTabSubScreen {
    // The current choice is shown through a Localize for quality and render resolution but through
    // a plain TextMesh for display and resolution, so code that updates these labels has to treat
    // the two kinds differently.
    engine::Ref<engine::Button> qualityLevelButton;
    engine::Ref<engine::loc::Localize> qualityLevelLocalize;
    engine::Ref<engine::Button> displayButton;
    engine::Ref<engine::text::TextMesh> displayText;
    engine::Ref<engine::Button> resolutionButton;
    engine::Ref<engine::text::TextMesh> resolutionText;
    engine::Ref<engine::Button> renderResolutionButton;
    engine::Ref<engine::loc::Localize> renderResolutionLocalize;
    // A node of its own beside the toggle, so the group can be switched on or off with SetActive
    // without touching the toggle's value.
    engine::Ref<engine::Node> fullscreenModeGroup;
    engine::Ref<engine::Toggle> fullscreenModeToggle;
    engine::Ref<engine::Slider> gammaSlider;
    engine::Ref<engine::Node> showFramerateGroup;
    engine::Ref<engine::Toggle> showFramerateToggle;
    engine::Ref<engine::Button> autoDetectButton;
  };
  struct SettingsAudioScreen : SettingsTabSubScreen {
    engine::Ref<engine::Slider> masterVolumeSlider, musicVolumeSlider, soundVolumeSlider, voiceVolumeSlider;
  };
  struct SettingsControlsScreen : SettingsTabSubScreen {
    engine::Ref<engine::Node> inputSensitivityGroup;
    engine::Ref<engine::Slider> inputSensitivitySlider;
    engine::Ref<engine::text::TextMesh> inputSensitivityText;
    engine::Ref<engine::Node> invertVerticalGroup;
    engine::Ref<engine::Toggle> invertVerticalToggle;
  };
  // A list the settings open from a button: one entry per choice, made at run time from
  // toggleTemplate below the toggle group's node.
  struct SettingsDropdownListScreen : BaseScreen {
    engine::Ref<engine::ToggleGroup> toggleGroup;
    // Shared ownership keeps the template alive as long as this record, so entries can be made
    // from it at any time.
    std::shared_ptr<engine::NodeTemplate> toggleTemplate;
    // Starts empty and holds the entries made from the template, so it has to be kept in step when
    // a list is rebuilt.
    std::vector<engine::Ref<SettingsDropdownListEntry>> entries;
  };
  // The five list screens add no members; being separate types, they cannot be passed for one
  // another by mistake, while code written for the base serves them all.
  struct SettingsLanguageScreen : SettingsDropdownListScreen {};
  struct SettingsQualityScreen : SettingsDropdownListScreen {};
  struct SettingsResolutionScreen : SettingsDropdownListScreen {};
  struct SettingsRenderResolutionScreen : SettingsDropdownListScreen {};
  struct SettingsDisplayScreen : SettingsDropdownListScreen {};
  using ScreenGroup = Cindervale::ScreenFlow::ScreenGroup<MainMenuScreen>;
  using ScreenHistory = Cindervale::ScreenFlow::ScreenHistory<MainMenuScreen>;

  engine::Ref<MainScreenController> mainScreenController;
  engine::Ref<SettingsScreenController> settingsScreenController;
  // Belongs to the main screen, which is the one screen recorded twice below.
  engine::Ref<ScreenLayoutSwitcher> mainScreenLayoutSwitcher;
  engine::Ref<CreditsController> creditsController;
  engine::Ref<ModalWindowController> modalWindowController;
  engine::Ref<GameCenterAccessPointController> gameCenterAccessPointController;
  engine::Ref<Roadmoor::SelectableGroup> gameCenterAccessPointSelectableGroup;
  engine::Ref<engine::Button> gameCenterAccessPointButton;
  engine::Ref<engine::CanvasGroup> gameCenterAccessPointCanvasGroup;
  engine::Ref<GraphicsFader> introOverlayGraphicsFader;
  engine::Ref<Roadmoor::SelectableGroup> mainScreenMenuSelectableGroup;

  // Two full records with buttons of their own: a handler attached to a button of one is not
  // attached to its twin, so wiring has to cover both.
  MainScreen mainScreen, mainScreenMobile;
  ReplayScreen replayScreen;
  SettingsScreen settingsScreen;
  SettingsGeneralScreen settingsGeneralScreen;
  SettingsVideoScreen settingsVideoScreen;
  SettingsAudioScreen settingsAudioScreen;
  SettingsControlsScreen settingsControlsScreen;
  SettingsQualityScreen settingsQualityScreen;
  SettingsLanguageScreen settingsLanguageScreen;
  SettingsResolutionScreen settingsResolutionScreen;
  SettingsRenderResolutionScreen settingsRenderResolutionScreen;
  SettingsDisplayScreen settingsDisplayScreen;
  // Needs no controls of its own here, so the plain base is enough; the rolling text is reached
  // through creditsController.
  BaseScreen creditsScreen;

  // History and groups are held by value, so they live exactly as long as this component, and code
  // keeping a pointer to one must not outlive it.
  ScreenHistory MainMenuHistory;
  ScreenGroup AllScreensGroup;
  // A second group of the same type as AllScreensGroup, so the compiler does not notice if the two
  // are swapped.
  ScreenGroup SettingsSubScreenGroup;
};

}  // namespace Roadmoor
