#pragma once
// UIManager: the root of a ride's user interface, held by the ride root (GameManager). It owns
// the overlay menu stack, applies the top menu's properties, turns the pause and cancel
// buttons into opening the pause menu or popping the top menu, keeps the interaction gate,
// and is the one door to the head-up display and the full-view fade.
//   Init          by the ride root's start, after the registry and before the cameras; the
//                 stack is empty, so gameplay applies
//   StartUpdating when the scene loader has finished: OnUpdate joins the general hub's update
//   OnUpdate      each frame (frame step 4): the buttons, the gate, the top menu's OnUpdate
//   Deinit        when the ride root is destroyed
// Pushes and pops are deferred by two hops on the general hub's late list (frame step 6): a
// request made in a frame's update lands in the next frame's late update, one made in a late
// update a frame later; one push and one pop may be pending. Without the hub they land at
// once. Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "input/InputSource.h"
#include "interaction/lookat/UILookAtItemDisplay_LightingController.h"
#include "ui/ManagedCrosshair.h"
#include "ui/MenuOverlayBase.h"
#include "ui/MenuOverlayPointerMode.h"
#include "ui/UIInteractableController.h"
#include "ui/UIPlayerChoicesController.h"
#include "ui/faders/FadeAlpha.h"
#include "ui/hud/UICrosshairController.h"
#include "ui/hud/UIHintTextController.h"
#include "ui/hud/UIScreenTextController.h"
#include "ui/screenflow/ScreenHistory.h"

namespace engine {
class Image;
class Node;
}
namespace Tarnwick::Services {
class SceneManagementService;
}

namespace Roadmoor {

class CameraManager;
class GameCenterAccessPointController;
class GameManager;
class GameplayCheatsController;
class InputMiddleware;
class InputService;
class InventoryItem;
class InventoryUIController;
class ModalWindowController;
class PauseManager;
class PauseMenuController;
class PlayerChoiceKey;
class PuzzlePlaceholderUI;
class RegisteredCamera;
class RegisteredInteractable;
class SoundService;
class UILookAtController;
class VideoService;

class UIManager : public engine::Component {
 public:
  using ChoiceCallback = UIPlayerChoicesController::ChoiceCallback;
  using Action = engine::Delegate<void()>;

  // --- set in the editor ---
  std::vector<engine::Ref<Cindervale::ScreenFlow::CanvasScreen>> managedScreens;
  engine::Ref<UI::UIScreenTextController> screenTextController;
  engine::Ref<UIPlayerChoicesController> playerChoicesController;
  engine::Ref<UI::UIHintTextController> hintTextController;
  engine::Ref<UI::UICrosshairController> crosshairController;
  engine::Ref<UI::UIInteractableController> interactableController;
  engine::Ref<Roadmoor::InventoryUIController> inventoryController;
  engine::Ref<Roadmoor::PuzzlePlaceholderUI> puzzlePlaceholderUI;
  engine::Ref<Roadmoor::UILookAtController> lookAtController;
  engine::Ref<Roadmoor::PauseMenuController> pauseMenuController;
  engine::Ref<Roadmoor::ModalWindowController> modalWindowController;
  engine::Ref<Roadmoor::GameplayCheatsController> gameplayCheatsController;
  // The full-view fade overlay; its image is tinted with the fade's colour.
  engine::Ref<Tarnwick::UI::FadeAlpha> fadeAlphaScript;
  engine::Color fadeColorVR{0, 0, 0, 1};
  engine::Ref<engine::Node> markerContainer;
  engine::Ref<engine::Node> OXR_markerContainer;
  engine::Ref<engine::Node> uiBinocularPanel;
  engine::Ref<engine::Node> uiMagicCamera;
  // An interactable carrying this item opens the inventory.
  std::shared_ptr<InventoryItem> menuOpenerItem;
  engine::Ref<MenuOverlayBase> _cutsceneScreen;
  engine::Ref<engine::Node> _pauseButtonObject;
  engine::Ref<Roadmoor::GameCenterAccessPointController> gameCenterAccessPoint;
  int _noninternativeFramesAfterPause = 2;

  // Its own, for the VR menu light only; the inspection screen's display keeps the other.
  UILookAtItemDisplay_LightingController lightingController;

  // --- start and end ---
  virtual void Init();
  void StartUpdating();
  virtual void Deinit();
  void OnUpdate();
  // Touch shows the on-screen pause button; keyboard, gamepad and mouse hide it.
  void UpdatePauseButtonVisibility(InputSource inputSource);

  // --- the menu stack ---
  // One push may be pending: a second logs "[UIManager] Can't push more than one menu per
  // frame!" and is dropped. In VR the rig's black box closes around the menu first.
  void PushMenu(MenuOverlayBase* menuScreen, bool pushImmediately);
  // Pops whatever menu is on top when the pop lands; one pop may be pending.
  void PopMenu();
  // Drops the pending push of this menu, if that is the one pending; true when it was.
  bool CancelPush(const MenuOverlayBase* menuScreen);
  // Two frames after the call the stack is emptied (only the top fades) and gameplay
  // applies; no OnPop runs.
  void CloseAllMenus();
  void OpenPauseMenu();
  // The same without the deferral; the pause model calls it when the ride loses focus.
  void OpenPauseMenuFromFocusLoss();
  // Pushes the dialog's menu (deferred) and builds the dialog; no and back pop it.
  void OpenDialogMessageBox(std::string_view headerTextKey, std::string_view yesButtonTextKey,
                            std::string_view noButtonTextKey, Action YesAction);
  void PushCutsceneScreen();
  void PopCutsceneScreen();
  // Clears the interaction and submit buttons' state in the master action set.
  void ResetInputAfterPop();

  [[nodiscard]] const Cindervale::ScreenFlow::ScreenHistory<MenuOverlayBase>& ScreenHistory() const {
    return _screenHistory;
  }
  [[nodiscard]] bool HasOpenMenu() const { return !_screenHistory.Screens.empty(); }
  [[nodiscard]] MenuOverlayBase* TopMenu() const { return _screenHistory.TopScreen(); }
  [[nodiscard]] bool IsPauseMenuVisible() const;
  [[nodiscard]] bool IsPushPending() const { return _pendingMenuPush; }
  [[nodiscard]] bool IsPopPending() const { return _pendingMenuPop; }
  [[nodiscard]] bool AllowPlayerChoices() const { return _allowPlayerChoices; }

  // The interaction gate: false while paused and for _noninternativeFramesAfterPause frames
  // after; a release counts only when its press came after the pause.
  bool CanUseInteractionWasPressed = false;
  bool CanUseInteractionWasReleased = false;
  // While set, the pause and cancel buttons are ignored.
  bool PrettyPleaseDontPause = false;

  // --- services and neighbours; null without them ---
  [[nodiscard]] Roadmoor::InputService* InputService() const { return inputService_.Get(); }
  [[nodiscard]] Roadmoor::SoundService* SoundService() const { return soundService_.Get(); }
  [[nodiscard]] Roadmoor::VideoService* VideoService() const { return videoService_.Get(); }
  [[nodiscard]] static Roadmoor::GameManager* GameManager();
  [[nodiscard]] static Roadmoor::PauseManager* PauseManager();
  [[nodiscard]] static Roadmoor::CameraManager* CameraManager();
  [[nodiscard]] UI::ManagedCrosshair& ManagedCrosshair() { return crosshair_; }
  void SetManagedCrosshair(const UI::ManagedCrosshair& crosshair) { crosshair_ = crosshair; }

  // --- full-view fade ---
  // Covers the view with the colour over the duration: in VR through the headset's fader,
  // held by this manager; flat, the overlay's alpha rises to 1 along its curve.
  void FadeOutScene(float fadeDuration, const engine::Color& fadeColor);
  // Clears it again; in VR releases this manager's hold.
  void FadeInScene(float fadeDuration, const engine::Color& fadeColor);

  // --- head-up display: each call does nothing, with one error line, when its controller
  // is not set ---
  void DisplayScreenText(std::string_view key);
  void DisplayScreenText(std::string_view key, float displayDuration);
  void ClearScreenText();
  void DisplayPlayerChoices(const PlayerChoiceKey& key, ChoiceCallback choiceCallback);
  void ClearPlayerChoices();
  void ForcePlayerChoice(int index);
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey);
  void DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey, float displayDuration);
  void ClearHintText();
  void ChangeHintTextAnimation(int indexOfAnimation);
  void UpdateInteractableUI(RegisteredInteractable& interactable);
  // Hands the interactable or the item to the close-up inspection screen, which pushes itself;
  // the last one handed over is kept.
  void DisplayLookAt(RegisteredInteractable& interactable);
  void DisplayLookAt(const std::shared_ptr<InventoryItem>& inventoryItem);
  [[nodiscard]] RegisteredInteractable* DisplayedLookAt() const { return displayedLookAt_.Get(); }
  [[nodiscard]] const std::shared_ptr<InventoryItem>& DisplayedLookAtItem() const { return displayedLookAtItem_; }
  void OpenInventory();
  void ToggleBinocular(bool enabled);
  // Also switches the canvas above the magic camera's overlay, active or not.
  void ToggleMagicCamera(bool enabled);

 private:
  void PushHop();
  void ApplyPush();
  void PopHop();
  void ApplyPop();
  engine::Routine CloseAllMenusRoutine();
  void ApplyTopScreenProperties();
  void ApplyPlayerCamera(bool disableCamera);
  void ApplyPointer(MenuOverlayPointerMode pointerMode);
  void EnterGroupOfTop();
  void ShowMenuBackground(bool show, float duration);
  void UpdateInteractionGate();
  // The overlay tinted, or false with one error line when there is none.
  bool TintFadeOverlay(const engine::Color& fadeColor);
  // False, with one error line, when the controller is missing.
  static bool Has(const void* present, std::string_view controller);

  Cindervale::ScreenFlow::ScreenHistory<MenuOverlayBase> _screenHistory;
  engine::Ref<MenuOverlayBase> _menuToPush;
  bool _pendingMenuPush = false;
  engine::Ref<MenuOverlayBase> _menuToPop;
  bool _pendingMenuPop = false;
  bool _hasTopScreenDisabledCancel = true;
  bool _allowPause = true;
  bool _allowPlayerChoices = true;
  engine::Ref<RegisteredCamera> _deactivatedPlayerCamera;
  bool _inCursorHideMode = false;
  bool _interactionWasPressed = false;
  int _ingameFrameCounter = 0;

  engine::Ref<Roadmoor::InputService> inputService_;
  engine::Ref<Roadmoor::SoundService> soundService_;
  engine::Ref<Roadmoor::VideoService> videoService_;
  engine::Ref<Tarnwick::Services::SceneManagementService> sceneService_;
  engine::Ref<Roadmoor::InputMiddleware> pauseButtonSource_;
  UI::ManagedCrosshair crosshair_;

  engine::Ref<engine::Image> _fadeAlphaImage;
  engine::Ref<RegisteredInteractable> displayedLookAt_;
  std::shared_ptr<InventoryItem> displayedLookAtItem_;
};

}  // namespace Roadmoor
