/*
 * Takes a subject from the request to its display: it becomes the current configuration, the
 * screen's parts are filled from it, and the menu is pushed. Showing, hiding and both sounds then
 * read that same configuration through Config(), which gives null before the first subject. Init
 * has to run before the scene loader's finished event, because it subscribes the creation of the
 * models to it.
 */
#include "interaction/lookat/UILookAtController.h"

#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"
#include "presentation/audio/SoundService.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor {

void UILookAtController::DisplayLookAt(const std::shared_ptr<InventoryItem>& inventoryItem) {
  if (inventoryItem) ConfigureScreenAndPushMenu(LookAtModeConfig::From(inventoryItem));
}

void UILookAtController::ConfigureScreenAndPushMenu(LookAtModeConfig config) {
  // Stored before ConfigureScreen, which works on the stored copy and passes the parts a reference
  // to it.
  currentLookAtModeConfig = std::move(config);
  ConfigureScreen();
  if (Roadmoor::UIManager* ui = UIManager()) ui->PushMenu(this, false);
}

void UILookAtController::ConfigureScreen() {
  if (!currentLookAtModeConfig) return;
  LookAtModeConfig& config = *currentLookAtModeConfig;
  buttons.ConfigureInteractionButtons(config);
  // Asks the buttons just configured, so it has to follow them; run earlier, it would get the
  // answer for the previous subject.
  cancel.ConfigureCancelButton(*this, buttons.IsAnyInteractionUnskippable());
  title.SetItemText(config);
  // The name must equal the one the model was listed under: the node's name for an interactable,
  // the preferred key for an item.
  if (itemDisplayController) itemDisplayController->EnableObjectWithName(config.itemName);
}

void UILookAtController::Init() {
  if (isInitialized) return;
  using Tarnwick::Services::ServiceLocator;
  // Without a locator each service stays null, and the scene loader's event is then not followed.
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  _localizationService = locator ? locator->GetService<Tarnwick::Services::LocalizationService>() : nullptr;
  _sceneManagementService = locator ? locator->GetService<Tarnwick::Services::SceneManagementService>() : nullptr;
  soundController._soundService = locator ? locator->GetService<Roadmoor::SoundService>() : nullptr;
  title.localizationService = _localizationService;
  buttons.Init(_localizationService, *this);
  rotationHint.ConfigureRotationHint(InputService());
  if (itemDisplayController) itemDisplayController->Init();
  if (_sceneManagementService)
    _sceneManagementService->onFinished += {this, &UILookAtController::Init_AfterAllScenesLoaded};
  isInitialized = true;
}

void UILookAtController::Init_AfterAllScenesLoaded() {
  if (itemDisplayController) itemDisplayController->InstantiateLookAtObjects_AfterAllScenesLoaded();
  if (_sceneManagementService)
    _sceneManagementService->onFinished -= {this, &UILookAtController::Init_AfterAllScenesLoaded};
}

void UILookAtController::OnDestroy() {
  // Needed when the screen is destroyed before loading finishes; the event would otherwise still
  // hold a delegate to the destroyed screen.
  if (_sceneManagementService)
    _sceneManagementService->onFinished -= {this, &UILookAtController::Init_AfterAllScenesLoaded};
  MenuOverlayBase::OnDestroy();
}

void UILookAtController::Show() {
  MenuOverlayBase::Show();
  if (itemDisplayController) itemDisplayController->Show();
  visibility.ShowHide(Config(), true);
}

void UILookAtController::Hide() {
  MenuOverlayBase::Hide();
  if (itemDisplayController) itemDisplayController->Hide();
  visibility.ShowHide(Config(), false);
}

void UILookAtController::OnUpdate() {
  if (itemDisplayController) itemDisplayController->OnUpdate();
}

void UILookAtController::OnPush() {
  MenuOverlayBase::OnPush();
  soundController.PlaySound(Config(), LookAtEvent::Enter);
}

void UILookAtController::OnPop() {
  MenuOverlayBase::OnPop();
  soundController.PlaySound(Config(), LookAtEvent::Exit);
}

}  // namespace Roadmoor
