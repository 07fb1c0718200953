/*
 * Brings up the main menu in two overlapping strands. Awake makes the menu transparent and starts
 * a fade that runs by itself, while the building of the screens waits in Init for the scene
 * loader's finished event. Init fills the screen groups, stacks the first screens and starts the
 * intro overlay, whose end hands over to OnIntroAnimationEnded. Entering a selectable group calls
 * back through a static event, so the listeners added here must be taken off again in OnDestroy.
 */
#include "flow/mainmenu/MainMenuInitializer.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/savegame/PlayerService.h"
#include "framework/services/ServiceLocator.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "platform/GameCenterUtility.h"
#include "ui/mainmenu/MainScreenController.h"
#include "ui/mainmenu/SettingsScreenController.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {
namespace {

constexpr double FADE_IN_DELAY_SECONDS = 1.0;
constexpr float HANDS_FADE_SECONDS = 1.0f;

// Adding and removing each build a new delegate, so removal works by matching target and method.
// Keep both going through this helper, or the static event could hold on to a destroyed menu.
engine::Delegate<void(Roadmoor::SelectableGroup&)> EnterReplayMenu(MainMenuInitializer* self) {
  return {self, &MainMenuInitializer::OnEnterReplayMenu};
}

}  // namespace

void MainMenuInitializer::Awake() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  if (locator) {
    _inputService = locator->GetService<InputService>();
    _sceneManagementService = locator->GetService<Tarnwick::Services::SceneManagementService>();
    _playerService = locator->GetService<Tarnwick::Persistence::PlayerService>();
  }
  MainMenuReferences* references = _mainMenuReferences.Get();
  if (auto* layout = references ? references->mainScreenLayoutSwitcher.Get() : nullptr) layout->UpdateLayoutObjects(true);
  if (auto* scenes = _sceneManagementService.Get())
    scenes->onFinished += engine::Delegate<void()>(this, &MainMenuInitializer::Init);
  // Set before the routine starts: the fade counts up from this value and would end at once if it
  // found 1.
  if (auto* group = canvasGroup.Get()) group->alpha = 0.0f;
  StartRoutine(FadeIn());
  if (!firstMenuInit)
    for (const auto& logo : logoObjects)
      if (logo) logo->SetActive(false);
  // Cleared only after the test above; any earlier and the first menu would hide its logos too.
  firstMenuInit = false;
}

engine::Routine MainMenuInitializer::FadeIn() {
  co_await engine::WaitRealtime(FADE_IN_DELAY_SECONDS);
  // The hands' fade is started but not awaited, so it overlaps the menu's own fade below.
  if (VR::OXR::enabled)
    if (auto* rig = VR::OXR_Rig::staticRig.Get()) rig->FadeHandsActive(true, HANDS_FADE_SECONDS);
  // The menu stays invisible while the game's time stands still.
  while (canvasGroup && canvasGroup->alpha < 1.0f) {
    // Alpha grows by the frame's scaled time: at 0.02 s a frame it takes about 50 frames, or one
    // second. The clamp lets it land on exactly 1, which ends the loop. The group is tested again
    // each pass because it may be gone after a frame's wait.
    canvasGroup->alpha = std::min(1.0f, canvasGroup->alpha + engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

void MainMenuInitializer::Init() {
  // Taken off first, even if the references turn out to be missing, so later scene loads do not
  // build this menu again.
  if (auto* scenes = _sceneManagementService.Get())
    scenes->onFinished -= engine::Delegate<void()>(this, &MainMenuInitializer::Init);
  MainMenuReferences* r = _mainMenuReferences.Get();
  if (!r) {
    engine::Log::Error("[MainMenu] MainMenuInitializer has no MainMenuReferences; the menu is not built", this);
    return;
  }
  const auto screen = [](const MainMenuReferences::BaseScreen& record) { return record.screen.Get(); };
  // Emptied before filling, so that running Init again does not list screens twice.
  r->AllScreensGroup.Screens.clear();
  using Record = const MainMenuReferences::BaseScreen*;
  // The list holds pointers to the records, which avoids copying them and lets the replay screen's
  // derived record stand among the base ones. The credits screen is not in this group, though it
  // can be pushed below.
  for (Record record : std::initializer_list<Record>{
           &r->mainScreen, &r->replayScreen, &r->settingsScreen, &r->settingsGeneralScreen, &r->settingsVideoScreen,
           &r->settingsAudioScreen, &r->settingsControlsScreen, &r->settingsQualityScreen, &r->settingsLanguageScreen,
           &r->settingsResolutionScreen, &r->settingsRenderResolutionScreen, &r->settingsDisplayScreen})
    r->AllScreensGroup.Screens.emplace_back(screen(*record));
  r->SettingsSubScreenGroup.Screens = {screen(r->settingsGeneralScreen), screen(r->settingsVideoScreen),
                                       screen(r->settingsAudioScreen), screen(r->settingsControlsScreen)};

  if (auto* toggle = r->settingsGeneralScreen.tabToggle.Get()) toggle->SetIsOn(true);
  MainScreenController* mainScreen = r->mainScreenController.Get();
  if (mainScreen) mainScreen->Init();
  if (auto* settings = r->settingsScreenController.Get()) settings->Init();

  // The general settings screen belongs to both groups, so the order counts: the whole set is
  // hidden after the sub-screen is chosen, and the main screen is pushed last.
  r->SettingsSubScreenGroup.ShowExclusive(screen(r->settingsGeneralScreen));
  r->AllScreensGroup.Hide();
  if (mainScreen) mainScreen->PushScreen(screen(r->mainScreen), false);

  // Removing before adding keeps a single subscription however often Init runs.
  Roadmoor::SelectableGroup::onSelectableGroupEnter -= EnterReplayMenu(this);
  Roadmoor::SelectableGroup::onSelectableGroupEnter += EnterReplayMenu(this);

  // These screens go on top of the main screen already pushed. Credits win: with both flags set,
  // only the credits are pushed. showCredits is used up here, while hasJustFinishedRide stays set
  // because OnEnterReplayMenu still reads it.
  if (auto* player = _playerService.Get(); player && mainScreen) {
    if (player->showCredits) {
      player->showCredits = false;
      mainScreen->PushScreen(screen(r->creditsScreen), false);
    } else if (player->hasJustFinishedRide) {
      mainScreen->PushScreen(screen(r->replayScreen), false);
    }
  }

  if (auto* input = _inputService.Get()) input->SetGameInputMode(GameInputMode::Menu);
  CursorUtil::SetCursorVisible_MainMenu(true);

  if (!VR::OXR::enabled)
    if (auto* credits = r->creditsController.Get()) credits->PauseScrolling = true;

  GameCenterUtility::SetupGameCenterAccessPointEnvironment(
      r->gameCenterAccessPointController.Get(), r->gameCenterAccessPointCanvasGroup.Get(),
      r->gameCenterAccessPointSelectableGroup.Get(), r->mainScreenMenuSelectableGroup.Get(), true, true);

  if (mainScreen) mainScreen->InitSelectableGroups();

  if (auto* fader = r->introOverlayGraphicsFader.Get()) {
    // Subscribed before the fade begins, so even an end raised at once would be heard.
    fader->onEnd += engine::Delegate<void()>(this, &MainMenuInitializer::OnIntroAnimationEnded);
    fader->BeginFade(false, nullptr);
  }
}

// Works once per intro: it unsubscribes itself and switches the overlay's node off.
void MainMenuInitializer::OnIntroAnimationEnded() {
  MainMenuReferences* r = _mainMenuReferences.Get();
  if (!r) return;
  if (auto* fader = r->introOverlayGraphicsFader.Get()) {
    fader->onEnd -= engine::Delegate<void()>(this, &MainMenuInitializer::OnIntroAnimationEnded);
    fader->node().SetActive(false);
  }
  if (auto* mainScreen = r->mainScreenController.Get()) {
    mainScreen->ReenterSelectableGroup();
    mainScreen->AutoDetectResult();
  }
  if (auto* credits = r->creditsController.Get()) credits->PauseScrolling = false;
}

void MainMenuInitializer::SetUpFadeDuringLoadVR() {
  MainMenuReferences* r = _mainMenuReferences.Get();
  if (!VR::OXR::enabled || !r) return;
  // The target is the replay screen's record, not this object. Each call therefore builds an equal
  // delegate, and remove-then-add leaves one listener per button after any number of group
  // entries.
  const engine::Delegate<void()> fade(&r->replayScreen, &MainMenuReferences::ReplayScreen::FadeScreen);
  for (const auto& button : r->replayScreen.rideButtons) {
    if (!button) continue;
    button->onClick.RemoveListener(fade);
    button->onClick.AddListener(fade);
  }
}

// Runs for every selectable group that is entered. The VR listeners are renewed each time; the
// preselection below applies only to the replay screen's group after a finished ride.
void MainMenuInitializer::OnEnterReplayMenu(Roadmoor::SelectableGroup& group) {
  SetUpFadeDuringLoadVR();
  MainMenuReferences* r = _mainMenuReferences.Get();
  MainMenuScreen* replay = r ? r->replayScreen.screen.Get() : nullptr;
  auto* player = _playerService.Get();
  if (!replay || replay->SelectableGroup() != &group || !player || !player->hasJustFinishedRide) return;
  // The ride index is used directly as a position, so the group's discovered selectables must
  // stand in ride order. With five of them, 0 to 4 select an entry, while -1 or 5 leaves the
  // selection alone.
  const int index = player->ContinueRideIndex();
  if (index >= 0 && index < static_cast<int>(group.DiscoveredSelectables().size()))
    group.SelectSelectable(group.DiscoveredSelectables()[static_cast<std::size_t>(index)].selectable.Get(), true, 0);
}

void MainMenuInitializer::OnDestroy() {
  CursorUtil::SetCursorVisible_MainMenu(false);
  // The group event is static and outlives this menu.
  Roadmoor::SelectableGroup::onSelectableGroupEnter -= EnterReplayMenu(this);
  // Needed when the menu goes before the loader has finished; otherwise Init has already removed
  // itself. The same holds for the intro listener below if the overlay is still fading.
  if (auto* scenes = _sceneManagementService.Get())
    scenes->onFinished -= engine::Delegate<void()>(this, &MainMenuInitializer::Init);
  MainMenuReferences* r = _mainMenuReferences.Get();
  if (auto* fader = r ? r->introOverlayGraphicsFader.Get() : nullptr)
    fader->onEnd -= engine::Delegate<void()>(this, &MainMenuInitializer::OnIntroAnimationEnded);
}

}  // namespace Roadmoor
