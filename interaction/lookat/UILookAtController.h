#pragma once
// UILookAtController: the look-at screen, the close-up inspection of one interactable or
// item: its model (UILookAtItemDisplay), which the player turns, its title, one button per
// interaction (or an item's hand-over), a back button, a rotation hint and the subject's
// enter and exit sounds. An overlay menu of the ride's user interface:
//   Init          once, by UIManager::Init in the ride's start-up, before the scene loader
//                 finishes; the models are made once when it does
//   DisplayLookAt configures the screen for the subject and pushes it (deferred)
//   Show, Hide    when pushed and popped; OnUpdate each frame while on top (the rotation)
//   OnPush, OnPop the enter and exit sounds of the subject shown
// A button press runs its action and closes every menu.
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "interaction/lookat/LookAtModeConfig.h"
#include "interaction/lookat/UILookAtItemDisplay.h"
#include "interaction/lookat/UILookAtScreenParts.h"
#include "ui/MenuOverlayBase.h"

namespace Tarnwick::Services {
class LocalizationService;
class SceneManagementService;
}  // namespace Tarnwick::Services

namespace Roadmoor {

class UILookAtController : public MenuOverlayBase {
 public:
  // Set in the editor.
  engine::Ref<UILookAtItemDisplay> itemDisplayController;
  UILookAt_Buttons buttons;
  UILookAt_Visibility visibility;
  UILookat_Cancel cancel;
  UILookAt_Title title;
  UILookAt_RotationHint rotationHint;

  // Run time.
  UILookAt_Sound soundController;
  Tarnwick::Services::LocalizationService* _localizationService = nullptr;
  engine::Ref<Tarnwick::Services::SceneManagementService> _sceneManagementService;
  std::optional<LookAtModeConfig> currentLookAtModeConfig;
  bool isInitialized = false;

  void DisplayLookAt(RegisteredInteractable& interactable) { ConfigureScreenAndPushMenu(LookAtModeConfig::From(interactable)); }
  void DisplayLookAt(const std::shared_ptr<InventoryItem>& inventoryItem);
  void ConfigureScreenAndPushMenu(LookAtModeConfig config);
  // The buttons, the back button and cancel, the title, the model, in that order.
  void ConfigureScreen();

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnUpdate() override;
  void OnPush() override;
  void OnPop() override;

  // The models, once: it leaves the scene loader's event.
  void Init_AfterAllScenesLoaded();

 protected:
  void OnDestroy() override;

 private:
  [[nodiscard]] const LookAtModeConfig* Config() const {
    return currentLookAtModeConfig ? &*currentLookAtModeConfig : nullptr;
  }
};

}  // namespace Roadmoor
