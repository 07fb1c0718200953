/*
 * Turns button presses and calls from the ride into changes of one menu stack. After each change
 * the game's input mode, pause, camera, pointer and cancel rules are worked out afresh from the
 * menu then on top. A deferred push or pop passes through a request, a hop and an apply step, and
 * its pending flag stays set from the request until the apply step has finished. Init has to run
 * first, because the later steps use the services and the crosshair it sets up.
 */
#include "ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "flow/pause/PauseManager.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/FindService.h"
#include "framework/updates/Hubs.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "interaction/RegisteredInteractable.h"
#include "interaction/inventory/InventoryUIController.h"
#include "interaction/lookat/UILookAtController.h"
#include "platform/GameCenterAccessPointController.h"
#include "platform/GameplayCheatsController.h"
#include "presentation/audio/SoundService.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/video/VideoService.h"
#include "puzzles/PuzzlePlaceholderUI.h"
#include "ui/pause/ModalWindowController.h"
#include "ui/pause/PauseMenuController.h"
#include "vr/OXR.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

namespace {

using Tarnwick::Services::FindService;

// Seconds the VR black box takes to close around a pushed menu, to open after a pop, and to
// open when every menu is closed.
constexpr float PUSH_BACKGROUND_FADE = 0.5f;
constexpr float POP_BACKGROUND_FADE = 0.35f;
constexpr float CLOSE_ALL_BACKGROUND_FADE = 0.5f;

// Null when there is no update manager. PushMenu and PopMenu then apply at once, and the other
// callers skip their hub work.
UpdateManager* Hub() { return UpdateManager::IsInstantiated() ? UpdateManager::Instance() : nullptr; }

// Null outside VR, without a rig, or when the rig has no box, so callers need one check for all
// three.
VR::OXRBlackBackgroundBox* BlackBox() {
  if (!VR::OXR::enabled || !VR::OXR_Rig::staticRig) return nullptr;
  return VR::OXR_Rig::staticRig->blackBackgroundBox.Get();
}

// An action that is not set reads as not pressed.
bool Pressed(const RoadmoorPlayerActions::Button& action) { return action && action->WasPressed(); }
bool Released(const RoadmoorPlayerActions::Button& action) { return action && action->WasReleased(); }

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

// --- start and end ---

void UIManager::Init() {
  // Looked up before anything else here, since ApplyTopScreenProperties and the pause button setup
  // below read the input service.
  inputService_ = FindService<Roadmoor::InputService>();
  soundService_ = FindService<Roadmoor::SoundService>();
  videoService_ = FindService<Roadmoor::VideoService>();
  for (const auto& screen : managedScreens)
    if (screen) screen->Initialize();
  if (screenTextController) screenTextController->Init();
  if (playerChoicesController) playerChoicesController->Init();
  if (hintTextController) hintTextController->Init();
  if (interactableController) interactableController->Init();
  // The casts give four different controller types one common base for the loop. Each menu learns
  // its manager before its own Init runs; a menu outside this list gets it from PushMenu.
  for (MenuOverlayBase* menu : {static_cast<MenuOverlayBase*>(inventoryController.Get()),
                                static_cast<MenuOverlayBase*>(puzzlePlaceholderUI.Get()),
                                static_cast<MenuOverlayBase*>(lookAtController.Get()),
                                static_cast<MenuOverlayBase*>(pauseMenuController.Get())}) {
    if (!menu) continue;
    menu->ownManager_ = this;
    menu->Init();
  }
  ToggleMagicCamera(false);
  // Built before ApplyTopScreenProperties, whose pointer step works on it.
  crosshair_ = UI::ManagedCrosshair(crosshairController.Get());
  _fadeAlphaImage = fadeAlphaScript ? fadeAlphaScript->GetComponent<engine::Image>() : nullptr;
  ApplyTopScreenProperties();
  CanUseInteractionWasPressed = true;
  CanUseInteractionWasReleased = true;
  // Starts the count as if the blocked frames had already passed. With a setting of 2 the first
  // unpaused update counts to 3, which is above 2, so interaction is open from the start.
  _ingameFrameCounter = _noninternativeFramesAfterPause;
  sceneService_ = FindService<Tarnwick::Services::SceneManagementService>();
  if (auto* scenes = sceneService_.Get()) scenes->onFinished.AddListener({this, &UIManager::StartUpdating});
  if (auto* input = InputService()) {
    // Sets the button from the input type already known, because the listener below hears only of
    // later changes.
    UpdatePauseButtonVisibility(input->LastInputType());
    // Remembered so that Deinit takes the listener off the same object it was added to.
    pauseButtonSource_ = input->InputMiddleware();
    if (auto* middleware = pauseButtonSource_.Get())
      middleware->OnLastInputSourceChanged.AddListener({this, &UIManager::UpdatePauseButtonVisibility});
  }
}

void UIManager::StartUpdating() {
  if (auto* hub = Hub()) hub->onUpdate.Add({this, &UIManager::OnUpdate});
  // Runs once per Init: taking itself off the event keeps a later scene load from adding OnUpdate
  // a second time.
  if (auto* scenes = sceneService_.Get()) scenes->onFinished.RemoveListener({this, &UIManager::StartUpdating});
}

void UIManager::Deinit() {
  if (auto* hub = Hub()) hub->onUpdate.Remove({this, &UIManager::OnUpdate});
  // Still needed when the manager ends before loading has finished, as StartUpdating has not yet
  // removed itself then.
  if (auto* scenes = sceneService_.Get()) scenes->onFinished.RemoveListener({this, &UIManager::StartUpdating});
  if (auto* middleware = pauseButtonSource_.Get())
    middleware->OnLastInputSourceChanged.RemoveListener({this, &UIManager::UpdatePauseButtonVisibility});
  if (auto* accessPoint = gameCenterAccessPoint.Get()) accessPoint->EnableAccessPoint(false);
  CursorUtil::SetCursorVisible_UIManager(false);
}

void UIManager::UpdatePauseButtonVisibility(InputSource inputSource) {
  switch (inputSource) {
    case InputSource::Touch:
      SetActive(_pauseButtonObject, true);
      break;
    case InputSource::Keyboard:
    case InputSource::Gamepad:
    case InputSource::Mouse:
      SetActive(_pauseButtonObject, false);
      break;
    // These two leave the button as it was, whichever way the last known input set it.
    case InputSource::Unknown:
    case InputSource::XRController:
      break;
  }
}

// --- per frame ---

void UIManager::OnUpdate() {
  bool cancel = false;
  bool pause = false;
  bool combined = false;
  if (const auto* input = InputService()) {
    combined = input->PlatformRequiresCombinedCancelPauseButton();
    if (const auto* actions = input->PlayerActions()) {
      cancel = Pressed(actions->cancel) || Pressed(actions->navigationCancel);
      pause = Pressed(actions->pause);
    }
  }
  // On a combined platform either button raises both requests, and the order of the branches below
  // decides. In gameplay that opens the pause menu; under a menu that forbids pausing but allows
  // cancel, the same button pops it.
  const bool pauseRequest = combined ? (cancel || pause) : pause;
  const bool cancelRequest = combined ? (cancel || pause) : cancel;

  // Comes before the top menu's OnUpdate, so a menu that reads the gate sees this frame's values.
  UpdateInteractionGate();

  // While a push or pop is waiting, new presses are ignored here instead of reaching PushMenu or
  // PopMenu and logging an error.
  if (!PrettyPleaseDontPause && !_pendingMenuPush && !_pendingMenuPop) {
    if (pauseRequest && _allowPause) {
      OpenPauseMenu();
    } else if (cancelRequest && !_hasTopScreenDisabledCancel) {
      PopMenu();
    } else if (pauseRequest && IsPauseMenuVisible()) {
      PopMenu();
    }
  }

  // A deferred pop requested above has not landed yet, so the menu being closed still gets this
  // frame's update.
  if (MenuOverlayBase* top = TopMenu()) top->OnUpdate();
}

// Counts unpaused frames and tracks one press of the interaction button. Without a pause manager
// the game counts as unpaused.
void UIManager::UpdateInteractionGate() {
  const Roadmoor::PauseManager* pause = PauseManager();
  if (pause && pause->IsPaused()) {
    _ingameFrameCounter = 0;
    // Forgets a press begun before the pause, so letting go of the button afterwards does not
    // count as a click.
    _interactionWasPressed = false;
    CanUseInteractionWasPressed = false;
    CanUseInteractionWasReleased = false;
    return;
  }
  ++_ingameFrameCounter;
  // With a setting of 2, the first and second unpaused frames give 1 and 2 and stay blocked; the
  // third gives 3 and opens the gate.
  CanUseInteractionWasPressed = _ingameFrameCounter > _noninternativeFramesAfterPause;
  const RoadmoorPlayerActions* actions = InputService() ? InputService()->PlayerActions() : nullptr;
  // Recorded in the blocked frames too: a press in the first unpaused frame counts if its release
  // comes once the gate is open.
  if (actions && Pressed(actions->interaction)) _interactionWasPressed = true;
  CanUseInteractionWasReleased = CanUseInteractionWasPressed && _interactionWasPressed;
  // Cleared after the gate value is set, so the release frame itself still reads true and the next
  // frame reads false. Swapping the two steps would lose every click.
  if (actions && Released(actions->interaction)) _interactionWasPressed = false;
}

// --- the menu stack ---

void UIManager::PushMenu(MenuOverlayBase* menuScreen, bool pushImmediately) {
  // Holds for immediate pushes too, so _menuToPush cannot be replaced while a deferred push still
  // needs it.
  if (_pendingMenuPush) {
    engine::Log::Error("[UIManager] Can't push more than one menu per frame!");
    return;
  }
  if (!menuScreen) {
    engine::Log::Error("[UIManager] Can't push a missing menu!");
    return;
  }
  // Taken at the request, not when the menu lands, which gives the box time to close. Each
  // accepted push takes one hold, and PopMenu, CancelPush or CloseAllMenus gives it back.
  ShowMenuBackground(true, PUSH_BACKGROUND_FADE);
  if (VR::OXR::enabled && lookAtController) lightingController.ActivateMenuLightVR(lookAtController->node());
  _menuToPush = menuScreen;
  menuScreen->ownManager_ = this;
  UpdateManager* hub = Hub();
  if (pushImmediately || !hub) {
    ApplyPush();
    return;
  }
  hub->onAfterUpdate.Add({this, &UIManager::PushHop});
  _pendingMenuPush = true;
}

// Changes places with ApplyPush on the late list, which makes the push wait one more late update.
// PopHop does the same for a pop.
void UIManager::PushHop() {
  if (auto* hub = Hub()) {
    hub->onAfterUpdate.Remove({this, &UIManager::PushHop});
    hub->onAfterUpdate.Add({this, &UIManager::ApplyPush});
  }
}

// The end of both the deferred and the immediate path. The stack changes first, because the
// selectable group and the screen properties are read from its new top.
void UIManager::ApplyPush() {
  if (auto* hub = Hub()) hub->onAfterUpdate.Remove({this, &UIManager::ApplyPush});
  MenuOverlayBase* menu = _menuToPush.Get();
  _screenHistory.PushFade(menu);
  EnterGroupOfTop();
  ApplyTopScreenProperties();
  // The menu is told once its properties apply. In a deferred push the pending flag is still set
  // here, so a PushMenu made from OnPush is refused.
  if (menu) menu->OnPush();
  _pendingMenuPush = false;
}

bool UIManager::CancelPush(const MenuOverlayBase* menuScreen) {
  if (!_pendingMenuPush || !menuScreen || _menuToPush.Get() != menuScreen) return false;
  if (auto* hub = Hub()) {
    // The push may be waiting at either hop, so both are removed.
    hub->onAfterUpdate.Remove({this, &UIManager::PushHop});
    hub->onAfterUpdate.Remove({this, &UIManager::ApplyPush});
  }
  _menuToPush = nullptr;
  _pendingMenuPush = false;
  // The push took a lock on the VR background box; give it back.
  ShowMenuBackground(false, POP_BACKGROUND_FADE);
  return true;
}

void UIManager::PopMenu() {
  if (_pendingMenuPop) {
    const MenuOverlayBase* popping = _menuToPop.Get();
    engine::Log::Error(std::string("[UIManager] Can't pop more than one menu per frame! Currently popping ") +
                       (popping ? popping->node().name() : std::string("null")));
    return;
  }
  if (!HasOpenMenu()) {
    engine::Log::Error("[UIManager] No more poppable menus on the stack!");
    return;
  }
  // Kept for the error line above; ApplyPop reads the top of the stack again when it runs.
  _menuToPop = TopMenu();
  if (auto* hub = Hub()) {
    hub->onAfterUpdate.Add({this, &UIManager::PopHop});
    _pendingMenuPop = true;
  } else {
    // Without a hub the pop is over before this call returns, so the pending flag is not set.
    ApplyPop();
  }
  ShowMenuBackground(false, POP_BACKGROUND_FADE);
}

void UIManager::PopHop() {
  if (auto* hub = Hub()) {
    hub->onAfterUpdate.Remove({this, &UIManager::PopHop});
    hub->onAfterUpdate.Add({this, &UIManager::ApplyPop});
  }
}

void UIManager::ApplyPop() {
  if (auto* hub = Hub()) hub->onAfterUpdate.Remove({this, &UIManager::ApplyPop});
  // Read before the stack changes, since afterwards TopMenu gives the menu below. OnPop then runs
  // with that menu's properties, or gameplay's, already applied.
  MenuOverlayBase* popped = TopMenu();
  _screenHistory.PopFade();
  EnterGroupOfTop();
  ApplyTopScreenProperties();
  if (popped) popped->OnPop();
  _pendingMenuPop = false;
}

void UIManager::CloseAllMenus() {
  // Several open menus may each hold the box, and no pops follow to give those holds back, so the
  // lock is reset in one go.
  if (auto* box = BlackBox()) box->HideResetingLock(CLOSE_ALL_BACKGROUND_FADE);
  StartRoutine(CloseAllMenusRoutine());
}

engine::Routine UIManager::CloseAllMenusRoutine() {
  // A call in frame 10 empties the stack in frame 12. A menu that lands during the wait is cleared
  // with the rest.
  for (int i = 0; i < 2; ++i) co_await engine::NextFrame();
  _screenHistory.ClearFade();
  EnterGroupOfTop();
  ApplyTopScreenProperties();
}

void UIManager::EnterGroupOfTop() {
  auto* input = InputService();
  if (!input) return;
  const MenuOverlayBase* top = TopMenu();
  // An empty stack passes null, so no menu's group stays entered.
  input->EnterSelectableGroup(top ? top->SelectableGroup() : nullptr, EnterFlags::None, 0);
}

void UIManager::ShowMenuBackground(bool show, float duration) {
  VR::OXRBlackBackgroundBox* box = BlackBox();
  if (!box) return;
  if (show) {
    box->Show(fadeColorVR, duration);
  } else {
    box->Hide(duration);
  }
}

bool UIManager::IsPauseMenuVisible() const {
  const auto* pauseMenu = pauseMenuController.Get();
  return pauseMenu && pauseMenu->IsVisible();
}

void UIManager::OpenPauseMenu() {
  // When the controller is not set, the menu counts as not visible and PushMenu logs the missing
  // menu.
  if (!IsPauseMenuVisible()) PushMenu(pauseMenuController.Get(), false);
}

void UIManager::OpenPauseMenuFromFocusLoss() {
  if (!IsPauseMenuVisible()) PushMenu(pauseMenuController.Get(), true);
}

void UIManager::OpenDialogMessageBox(std::string_view headerTextKey, std::string_view yesButtonTextKey,
                                     std::string_view noButtonTextKey, Action YesAction) {
  auto* dialog = modalWindowController.Get();
  if (!Has(dialog, "modalWindowController")) return;
  PushMenu(dialog->menuScreen.Get(), false);
  // Serves as both the no and the back action. YesAction goes in unchanged, with no pop added, so
  // closing the dialog after a yes is not done here.
  const Action pop(this, &UIManager::PopMenu);
  dialog->InstantiateModalWindow(headerTextKey, yesButtonTextKey, noButtonTextKey, YesAction, pop, pop);
}

void UIManager::PushCutsceneScreen() {
  const auto* screen = _cutsceneScreen.Get();
  // A repeated call leaves before muting again, so the single unmute in PopCutsceneScreen still
  // matches.
  if (screen && screen->IsVisible()) return;
  if (auto* root = GameManager()) root->MuteInteractionsAndHideCrosshair();
  PushMenu(_cutsceneScreen.Get(), false);
}

void UIManager::PopCutsceneScreen() {
  // Takes off whichever menu is on top, so the cutscene screen has to be there. With a hub the pop
  // lands later, while the unmute below happens at once.
  PopMenu();
  if (auto* root = GameManager()) root->UnmuteInteractionsAndShowCrosshair();
}

void UIManager::ResetInputAfterPop() {
  const RoadmoorPlayerActions* actions = InputService() ? InputService()->PlayerActions() : nullptr;
  if (!actions || !actions->masterActionSet) return;
  actions->masterActionSet->ClearInputState(actions->interaction.get());
  actions->masterActionSet->ClearInputState(actions->navigationSubmit.get());
}

// --- the apply step ---

void UIManager::ApplyTopScreenProperties() {
  // Works everything out from the current top and keeps no earlier settings. Popping back to a
  // lower menu therefore brings back that menu's own values, and an empty stack brings back
  // gameplay's.
  auto* input = InputService();
  Roadmoor::PauseManager* pause = PauseManager();
  bool disableCamera = false;
  MenuOverlayPointerMode pointerMode = MenuOverlayPointerMode::Crosshair;
  bool gameCenter = false;
  if (const MenuOverlayBase* top = TopMenu()) {
    if (input) input->SetGameInputMode(top->GameInputMode());
    if (pause) pause->EnterPause(top->PauseMode());
    _hasTopScreenDisabledCancel = top->isDisablingCancel();
    _allowPause = top->AllowPause();
    _allowPlayerChoices = top->AllowPlayerChoices();
    disableCamera = top->DisablePlayerCamera();
    pointerMode = top->PointerMode();
    gameCenter = top->showGameCenterAccessPoint;
  } else {
    if (input) input->SetGameInputMode(GameInputMode::Gameplay);
    if (pause) pause->ExitPause();
    // Cancel does nothing without a menu.
    _hasTopScreenDisabledCancel = true;
    _allowPause = true;
    _allowPlayerChoices = true;
  }
  // In VR the player camera is left running, whatever the menu asks for.
  if (!VR::OXR::enabled) ApplyPlayerCamera(disableCamera);
  ApplyPointer(pointerMode);
  if (input && input->PlatformSupportsMouse())
    CursorUtil::SetCursorVisible_UIManager(pointerMode == MenuOverlayPointerMode::Cursor);
  if (auto* accessPoint = gameCenterAccessPoint.Get()) accessPoint->EnableAccessPoint(gameCenter);
}

// A set _deactivatedPlayerCamera means this manager switched that camera off. If menu A and then
// menu B above it both disable the camera, only A's push acts; popping B changes nothing, and
// popping A switches it back on.
void UIManager::ApplyPlayerCamera(bool disableCamera) {
  Roadmoor::CameraManager* cameras = CameraManager();
  if (!cameras) return;
  if (disableCamera && !_deactivatedPlayerCamera) {
    if (const engine::Camera* main = cameras->MainCamera())
      _deactivatedPlayerCamera = cameras->DeactivateCamera(main->node().name());
  } else if (!disableCamera && _deactivatedPlayerCamera) {
    cameras->ActivateCamera(_deactivatedPlayerCamera->node().name());
    _deactivatedPlayerCamera = nullptr;
  }
}

// Acts only on a change between the crosshair and another mode. Going from crosshair to cursor, to
// a second cursor menu and back gives one Hide and one Display.
void UIManager::ApplyPointer(MenuOverlayPointerMode pointerMode) {
  if (pointerMode == MenuOverlayPointerMode::Crosshair) {
    if (_inCursorHideMode) crosshair_.Display();
    _inCursorHideMode = false;
  } else if (!_inCursorHideMode) {
    crosshair_.Hide();
    _inCursorHideMode = true;
  }
}

// --- neighbours ---

Roadmoor::GameManager* UIManager::GameManager() {
  return Roadmoor::GameManager::IsInstantiated() ? Roadmoor::GameManager::Instance() : nullptr;
}

Roadmoor::PauseManager* UIManager::PauseManager() { return Roadmoor::GameManager::pauseManager(); }

Roadmoor::CameraManager* UIManager::CameraManager() {
  auto* root = GameManager();
  return root ? root->CameraManager() : nullptr;
}

// --- full-view fade ---

void UIManager::FadeOutScene(float fadeDuration, const engine::Color& fadeColor) {
  if (VR::OXR::enabled) {
    if (auto* fader = VR::OXRScreenFader::instance.Get()) fader->FadeToColor(fadeDuration, fadeColor, this);
    return;
  }
  // The overlay's names run the other way round: the scene fades out as the overlay fades in.
  // TintFadeOverlay returning true also means fadeAlphaScript is set, which the call relies on.
  if (TintFadeOverlay(fadeColor)) fadeAlphaScript->FadeIn(nullptr, fadeDuration, true);
}

void UIManager::FadeInScene(float fadeDuration, const engine::Color& fadeColor) {
  if (VR::OXR::enabled) {
    // The colour is not used in VR; the flat path tints the overlay again before clearing it.
    if (auto* fader = VR::OXRScreenFader::instance.Get()) fader->ClearFade(fadeDuration, this);
    return;
  }
  if (TintFadeOverlay(fadeColor)) fadeAlphaScript->FadeOut(nullptr, fadeDuration, true);
}

bool UIManager::TintFadeOverlay(const engine::Color& fadeColor) {
  if (!Has(fadeAlphaScript.Get(), "fadeAlphaScript")) return false;
  // Without an image the result is still true, and the fade runs untinted.
  if (auto* image = _fadeAlphaImage.Get()) image->color = fadeColor;
  return true;
}

// --- head-up display and other forwarding ---

bool UIManager::Has(const void* present, std::string_view controller) {
  if (!present) engine::Log::Error(std::string("[UIManager] No ") + std::string(controller) + " set!");
  return present != nullptr;
}

void UIManager::DisplayScreenText(std::string_view key) {
  // The display calls below follow the same pattern: Has logs a missing controller and its false
  // result keeps the pointer from being used.
  if (Has(screenTextController.Get(), "screenTextController")) screenTextController->DisplayText(key);
}

void UIManager::DisplayScreenText(std::string_view key, float displayDuration) {
  if (Has(screenTextController.Get(), "screenTextController")) screenTextController->DisplayText(key, displayDuration);
}

void UIManager::ClearScreenText() {
  if (Has(screenTextController.Get(), "screenTextController")) screenTextController->ClearScreenText();
}

void UIManager::DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback) {
  if (Has(playerChoicesController.Get(), "playerChoicesController"))
    playerChoicesController->DisplayPlayerChoices(key, choiceCallback);
}

void UIManager::ClearPlayerChoices() {
  if (Has(playerChoicesController.Get(), "playerChoicesController")) playerChoicesController->ForceClearPlayerChoices();
}

void UIManager::ForcePlayerChoice(int index) {
  if (Has(playerChoicesController.Get(), "playerChoicesController"))
    playerChoicesController->InvokePlayerChoiceByButton(index);
}

void UIManager::DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey) {
  if (Has(hintTextController.Get(), "hintTextController")) hintTextController->DisplayHintText(primaryKey, secondaryKey);
}

void UIManager::DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey, float displayDuration) {
  if (Has(hintTextController.Get(), "hintTextController"))
    hintTextController->DisplayHintText(primaryKey, secondaryKey, displayDuration);
}

void UIManager::ClearHintText() {
  if (Has(hintTextController.Get(), "hintTextController")) hintTextController->ClearHintText();
}

void UIManager::ChangeHintTextAnimation(int indexOfAnimation) {
  if (Has(hintTextController.Get(), "hintTextController")) hintTextController->SetAnimation(indexOfAnimation);
}

void UIManager::UpdateInteractableUI(RegisteredInteractable& interactable) {
  auto* root = GameManager();
  // Goes through the ride root's controller, not the interactableController field. A missing root
  // and a missing controller log the same line.
  auto* markers = root ? root->UIInteractableController() : nullptr;
  if (Has(markers, "UIInteractableController")) markers->UpdateInteractable(interactable);
}

void UIManager::DisplayLookAt(RegisteredInteractable& interactable) {
  // Stored before the check, so it is kept even when no inspection screen is set. Showing an item
  // later does not clear it, as the two kinds have separate fields.
  displayedLookAt_ = &interactable;
  if (Has(lookAtController.Get(), "lookAtController")) lookAtController->DisplayLookAt(interactable);
}

void UIManager::DisplayLookAt(const std::shared_ptr<InventoryItem>& inventoryItem) {
  displayedLookAtItem_ = inventoryItem;
  if (Has(lookAtController.Get(), "lookAtController")) lookAtController->DisplayLookAt(inventoryItem);
}

void UIManager::OpenInventory() {
  if (Has(inventoryController.Get(), "inventoryController")) inventoryController->OpenInventory();
}

void UIManager::ToggleBinocular(bool enabled) { SetActive(uiBinocularPanel, enabled); }

void UIManager::ToggleMagicCamera(bool enabled) {
  engine::Node* overlay = uiMagicCamera.Get();
  if (!overlay) return;
  overlay->SetActive(enabled);
  // Climbs from the overlay's parent to the nearest node with a canvas and stops there, so
  // canvases further up are left alone. If there is none, only the overlay is switched.
  for (engine::Node* above = overlay->parent(); above; above = above->parent()) {
    if (above->GetComponent<engine::Canvas>()) {
      above->SetActive(enabled);
      break;
    }
  }
}

}  // namespace Roadmoor
