/*
 * Drives the main menu's root screen: it looks up the services it needs, decides which buttons are
 * shown, and turns clicks into calls on the save-game service or moves on the shared screen
 * history. Awake has to run before Init, because button visibility is read from the save-game
 * service found there. Moves between screens go through PushScreen and PopScreen, which also hand
 * navigation to the selectable group of the screen that ends up on top. Dialogs take the same
 * path, so closing one is an ordinary pop. A missing service or reference mostly turns the
 * affected operation into a no-op.
 */
#include "ui/mainmenu/MainScreenController.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"
#include "framework/settings/SettingsDataFont.h"
#include "framework/settings/SettingsService.h"
#include "input/InputService.h"
#include "platform/GameCenterUtility.h"
#include "ui/mainmenu/ButtonWiring.h"
#include "ui/mainmenu/MainMenuScreen.h"
#include "ui/mainmenu/SettingsScreenController.h"

namespace Roadmoor {
namespace {

using Tarnwick::Services::FindService;

using Click = engine::Delegate<void()>;

void Show(engine::Button* button, bool shown) {
  if (button) button->node().SetActive(shown);
}

}  // namespace

// A lookup may leave its reference empty, so later uses test the service first. The cancel
// subscription made here is the one OnDestroy takes back.
void MainScreenController::Awake() {
  _sceneManagementService = FindService<Tarnwick::Services::SceneManagementService>();
  _playerService = FindService<Tarnwick::Persistence::PlayerService>();
  _inputService = FindService<Roadmoor::InputService>();
  if (auto* input = _inputService.Get())
    input->onNavigationCancelPressed += Click(this, &MainScreenController::OnNavigationCancel);
}

// The delegate is built anew from the same object and method as in Awake; that pair is what
// identifies the listener to remove, so both places must name the same handler.
void MainScreenController::OnDestroy() {
  if (auto* input = _inputService.Get())
    input->onNavigationCancelPressed -= Click(this, &MainScreenController::OnNavigationCancel);
}

const MainMenuReferences::MainScreen* MainScreenController::MainScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->mainScreen : nullptr;
}
const MainMenuReferences::MainScreen* MainScreenController::MainScreenMobile() const {
  return _mainMenuReferences ? &_mainMenuReferences->mainScreenMobile : nullptr;
}
const MainMenuReferences::ReplayScreen* MainScreenController::ReplayScreen() const {
  return _mainMenuReferences ? &_mainMenuReferences->replayScreen : nullptr;
}
MainMenuReferences::ScreenHistory* MainScreenController::MainMenuHistory() const {
  return _mainMenuReferences ? &_mainMenuReferences->MainMenuHistory : nullptr;
}

void MainScreenController::Init() {
  // Runs before the wiring because the loop at the end copies each desktop button's shown state to
  // its mobile counterpart. With the two swapped, the mobile layout would copy states from before
  // the save game was consulted.
  UpdateButtonInteractability();
  MainMenuReferences* r = _mainMenuReferences.Get();
  if (!r) {
    engine::Log::Error("[MainMenu] MainScreenController has no MainMenuReferences; no button is wired", this);
    return;
  }
  const auto& main = r->mainScreen;
  Wire(main.continueButton.Get(), Click(this, &MainScreenController::OnContinueClicked));
  Wire(main.replayButton.Get(), Click(this, &MainScreenController::OnReplayClicked));
  Wire(main.newGameButton.Get(), Click(this, &MainScreenController::OnNewGameClicked));
  Wire(main.settingsButton.Get(), Click(this, &MainScreenController::OnSettingsClicked));
  Wire(main.gameCenterButton.Get(), Click(&GameCenterUtility::OpenGameCenter));
  Wire(main.exitButton.Get(), Click(this, &MainScreenController::OnExitClicked));
  const auto& rides = r->replayScreen.rideButtons;
  for (std::size_t k = 0; k < rides.size(); ++k) {
    // The list index starts at 0 and ride numbers at 1, so rides[4] replays ride 5. The number is
    // captured by value, which keeps it right after the loop has moved on.
    const int rideNum = static_cast<int>(k) + 1;
    Wire(rides[k].Get(), Click::Keyed(rides[k].Get(), [self = engine::Ref<MainScreenController>(this), rideNum] {
           if (!self) return;
           if (auto* player = self->_playerService.Get()) player->OnReplayRide(rideNum);
         }));
  }
  using Record = const MainMenuReferences::BaseScreen*;
  // Both records are cast to their common base so that one loop can hold them. The cast on
  // PopScreen picks the overload without parameters, since the name alone is ambiguous.
  for (Record record : {static_cast<Record>(&r->replayScreen), static_cast<Record>(&r->creditsScreen)}) {
    MainMenuScreen* screen = record->screen.Get();
    if (screen) Wire(screen->backButton.Get(), Click(this, static_cast<void (MainScreenController::*)()>(
                                                              &MainScreenController::PopScreen)));
  }
  // The pointers to members pair each mobile button with the desktop button of the same name, so a
  // new button needs one more entry in this list to work in the mobile layout.
  const auto& mobile = r->mainScreenMobile;
  using Button = engine::Ref<engine::Button> MainMenuReferences::MainScreen::*;
  for (Button button : {&MainMenuReferences::MainScreen::continueButton, &MainMenuReferences::MainScreen::replayButton,
                        &MainMenuReferences::MainScreen::newGameButton, &MainMenuReferences::MainScreen::settingsButton,
                        &MainMenuReferences::MainScreen::gameCenterButton, &MainMenuReferences::MainScreen::exitButton})
    ConfigureAlternateToMatchRegular((mobile.*button).Get(), (main.*button).Get());
}

void MainScreenController::OnContinueClicked() {
  if (auto* player = _playerService.Get()) player->OnContinue();
}

// The group is rediscovered after the push, once the screen has been put on the history, because a
// hidden screen's group finds no entries.
void MainScreenController::OnReplayClicked() {
  const auto* replay = ReplayScreen();
  MainMenuScreen* screen = replay ? replay->screen.Get() : nullptr;
  PushScreen(screen, true);
  if (auto* group = screen ? screen->SelectableGroup() : nullptr) group->Rediscover(true, false);
}

// Without metadata, or with a game that was never started, there is nothing to lose and the new
// game begins at once. Otherwise the dialog asks first, and only its yes action calls OnNewGame
// and then pops the dialog.
void MainScreenController::OnNewGameClicked() {
  auto* player = _playerService.Get();
  if (!player) return;
  const auto& meta = player->RunTimeSaveGameData().saveMetaData;
  if (!meta || !meta->isGameStarted) {
    OnNewGame();
    return;
  }
  OpenDialogMessageBox("Dialog.Savegame.DeleteNoCloud", "General.Yes", "General.No",
                       Click::Keyed(this, [self = engine::Ref<MainScreenController>(this)] {
                         if (!self) return;
                         self->OnNewGame();
                         self->PopScreen(true);
                       }));
}

void MainScreenController::OnSettingsClicked() {
  MainMenuReferences* r = _mainMenuReferences.Get();
  if (!r) return;
  // The settings controller is told before its screen is pushed. If that controller is missing,
  // the screen is still pushed.
  if (auto* settings = r->settingsScreenController.Get()) settings->OnSettingsEntered();
  PushScreen(r->settingsScreen.screen.Get(), true);
}

void MainScreenController::OnExitClicked() {
  OpenDialogMessageBox("Dialog.QuitGame", "General.Yes", "General.No", Click(this, &MainScreenController::QuitGame));
}

void MainScreenController::EnterGroupOf(MainMenuScreen* screen) {
  if (auto* input = _inputService.Get())
    input->EnterSelectableGroup(screen ? screen->SelectableGroup() : nullptr, EnterFlags::None, 0);
}

// A null screen or a missing history changes nothing. A screen without a group is still pushed,
// but navigation then stays with the group entered before.
void MainScreenController::PushScreen(MainMenuScreen* screen, bool enterSelectableGroup) {
  auto* history = MainMenuHistory();
  if (!screen || !history) return;
  history->PushFade(screen);
  if (enterSelectableGroup && screen->SelectableGroup()) EnterGroupOf(screen);
}

void MainScreenController::PopScreen(bool enterSelectableGroup) {
  auto* history = MainMenuHistory();
  if (!history) return;
  history->PopFade();
  // The top screen is read after the pop, so it is the one being returned to. Unlike in
  // PushScreen, a top screen without a group makes EnterGroupOf pass null to the input service.
  if (enterSelectableGroup) EnterGroupOf(history->TopScreen());
}

void MainScreenController::InitSelectableGroups() {
  for (const MainMenuReferences::BaseScreen* record :
       {static_cast<const MainMenuReferences::BaseScreen*>(MainScreen()),
        static_cast<const MainMenuReferences::BaseScreen*>(ReplayScreen())}) {
    MainMenuScreen* screen = record ? record->screen.Get() : nullptr;
    // A screen hidden at this point discovers nothing yet: rediscovered until it finds its entries.
    auto* group = screen ? screen->SelectableGroup() : nullptr;
    // Only groups that are still empty are searched again, so entries already discovered are left
    // alone.
    if (group && group->DiscoveredSelectables().empty()) group->Rediscover(true, false);
  }
}

void MainScreenController::ReenterSelectableGroup() {
  auto* history = MainMenuHistory();
  MainMenuScreen* top = history ? history->TopScreen() : nullptr;
  // Entered by its own default, selection included: the menu opens with an entry selected.
  if (auto* group = top ? top->SelectableGroup() : nullptr) group->DefaultEnter(EnterFlags::None, 0);
}

void MainScreenController::AutoDetectResult() {
  auto* settings = FindService<Tarnwick::Persistence::SettingsService>();
  auto* data = settings ? settings->Settings().get() : nullptr;
  if (!data || !data->qualitySettings.autoDetectWarning) return;
  // Cleared before the dialog opens, so a further call finds the flag down and returns without a
  // second dialog.
  data->qualitySettings.autoDetectWarning = false;
  OpenDialogMessageBox("Dialog.PerformanceTooLow", "General.Ok", "",
                       Click(this, static_cast<void (MainScreenController::*)()>(&MainScreenController::PopScreen)));
}

// The dialog's screen is pushed before the window is created on it. YesAction is handed over
// unchanged, so callers that stay in the menu include the pop in it themselves, as
// OnNewGameClicked does; the other two callbacks are the plain pop.
void MainScreenController::OpenDialogMessageBox(std::string_view headerTextKey, std::string_view yesButtonTextKey,
                                                std::string_view noButtonTextKey, Action YesAction) {
  ModalWindowController* dialog = _mainMenuReferences ? _mainMenuReferences->modalWindowController.Get() : nullptr;
  if (!dialog) {
    engine::Log::Error("[MainMenu] No ModalWindowController: the dialog is not shown", this);
    return;
  }
  PushScreen(dialog->mainMenuScreen.Get(), true);
  const Click pop(this, static_cast<void (MainScreenController::*)()>(&MainScreenController::PopScreen));
  dialog->InstantiateModalWindow(headerTextKey, yesButtonTextKey, noButtonTextKey, std::move(YesAction), pop, pop);
}

void MainScreenController::UpdateButtonInteractability() {
  auto* player = _playerService.Get();
  MainMenuReferences* r = _mainMenuReferences.Get();
  if (!player || !r) return;
  const int unlocked = player->UnlockedRides();
  const bool canContinue = player->CanContinue();
  const bool canReplay = unlocked > 0 || _unlockAllRides;
  for (auto* screen : {&r->mainScreen, &r->mainScreenMobile}) {
    Show(screen->continueButton.Get(), canContinue);
    Show(screen->replayButton.Get(), canReplay);
  }
  // These two switches touch the desktop buttons only. Init carries the result over to the mobile
  // ones through ConfigureAlternateToMatchRegular; a later call of this method alone does not.
  if (_disableContinue) Show(r->mainScreen.continueButton.Get(), false);
  if (_disableReplay) Show(r->mainScreen.replayButton.Get(), false);
  const auto& rides = r->replayScreen.rideButtons;
  for (std::size_t i = 0; i < rides.size(); ++i) {
    const int k = static_cast<int>(i);
    // With 2 rides unlocked, indices 0 and 1 are usable; if a ride has just been finished, index 2
    // is as well. Index 0 stays usable even when nothing is unlocked.
    const bool usable = k == 0 || k < unlocked || (player->hasJustFinishedRide && k == unlocked) || _unlockAllRides;
    if (auto* button = rides[i].Get()) button->SetInteractable(usable);
  }
  if (auto* spacer = r->mainScreen.spacer.Get()) {
    auto* settings = FindService<Tarnwick::Persistence::SettingsService>();
    auto* data = settings ? settings->Settings().get() : nullptr;
    // Without settings the default font scale index is used. The index is clamped before the table
    // lookup, so a stored value outside the table cannot read past it.
    const int index = data ? data->GetDeviceScreenSettings().fontScaleIdx
                           : Tarnwick::Persistence::SettingsDataFont::DEFAULT_FONT_SCALE_IDX;
    const auto& map = Tarnwick::Persistence::SettingsDataFont::FONT_SCALE_MAP;
    spacer->SetActive(map[static_cast<std::size_t>(Tarnwick::Persistence::SettingsDataFont::ClampFontScaleIdx(index))] <=
                      1.2f);
  }
}

// The alternate invokes the regular button's click event when pressed, so rewiring the regular
// button later needs no change here. Visibility, however, is copied once and has to be copied
// again after it changes.
void MainScreenController::ConfigureAlternateToMatchRegular(engine::Button* alternate, engine::Button* regular) {
  if (!alternate || !regular) return;
  const engine::Ref<engine::Button> target(regular);
  Wire(alternate, Click::Keyed(alternate, [target] {
         if (target) target->onClick.Invoke();
       }));
  alternate->node().SetActive(regular->node().activeSelf());
}

void MainScreenController::OnNewGame() {
  if (auto* player = _playerService.Get()) player->OnNewGame();
}

void MainScreenController::LoadRide(int rideNumber) {
  if (auto* player = _playerService.Get()) player->PlayRide(rideNumber);
}

void MainScreenController::QuitGame() { engine::Application::Quit(); }

void MainScreenController::OnNavigationCancel() {
  auto* history = MainMenuHistory();
  // The last remaining screen is the menu's root and must stay on the history.
  if (!history || history->Screens.size() <= 1) return;
  MainMenuScreen* top = history->TopScreen();
  if (engine::Button* back = top ? top->backButton.Get() : nullptr) {
    // Going through the button's click keeps the screen's own leaving steps: on the settings
    // screen, for instance, that click saves the settings before it pops.
    back->onClick.Invoke();
  } else {
    PopScreen(true);
  }
}

void MainScreenController::ToggleCheat() {
  UpdateButtonInteractability();
  const auto* main = MainScreen();
  if (!main) return;
  // The order is the preference: continue, then replay, then new game. The loop ends at the first
  // shown button, whether or not an input service is there to take the request.
  for (engine::Button* button : {main->continueButton.Get(), main->replayButton.Get(), main->newGameButton.Get()}) {
    if (button && button->node().activeSelf()) {
      if (auto* input = _inputService.Get()) input->PushNavigationRequest(button, 0);
      break;
    }
  }
  MainMenuScreen* screen = main->screen.Get();
  if (auto* group = screen ? screen->SelectableGroup() : nullptr) group->Rediscover(true, false);
  // MainScreen() returned a record above, which proves _mainMenuReferences is set, so it needs no
  // test here.
  if (auto* group = _mainMenuReferences->mainScreenMenuSelectableGroup.Get()) group->Rediscover(true, false);
}

}  // namespace Roadmoor
