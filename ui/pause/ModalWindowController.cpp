/*
 * Ties the dialog's buttons to three events once, at creation, and lets each opening refill those
 * events. A click runs from the button through Yes, No or Back to the matching event, so
 * InstantiateModalWindow changes what a click does without touching the buttons' own listeners.
 * Texts come from the localization service when one is set and from TranslationUtils otherwise.
 */
#include "ui/pause/ModalWindowController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/loc/CultureInfo.h"
#include "framework/services/ServiceLocator.h"
#include "ui/MenuOverlayBase.h"
#include "ui/localization/LocalizationService.h"
#include "ui/mainmenu/MainMenuScreen.h"

namespace Roadmoor {

void ModalWindowController::Awake() {
  const engine::Ref<ModalWindowController> self(this);
  // The pointer to member lets one lambda serve all three handlers. The Ref is tested at click
  // time, so a click that arrives once the component is gone does nothing.
  const auto click = [self](void (ModalWindowController::*raise)()) {
    return engine::Delegate<void()>::Keyed(self.Get(), [self, raise] {
      if (self) (self.Get()->*raise)();
    });
  };
  if (YesButton) YesButton->onClick.AddListener(click(&ModalWindowController::Yes));
  if (NoButton) NoButton->onClick.AddListener(click(&ModalWindowController::No));
  if (BackButton) BackButton->onClick.AddListener(click(&ModalWindowController::Back));
  if (!menuScreen) menuScreen = GetComponent<MenuOverlayBase>();
  if (!mainMenuScreen) mainMenuScreen = GetComponent<MainMenuScreen>();
  using Tarnwick::Services::ServiceLocator;
  // A service set beforehand is kept. Without a locator the field stays null and the captions fall
  // back to TranslationUtils.
  if (!localizationService && ServiceLocator::IsInstantiated())
    localizationService = ServiceLocator::Instance()->GetService<Tarnwick::Services::LocalizationService>();
}

void ModalWindowController::InstantiateModalWindow(std::string_view headerTextLocalizationKey,
                                                   std::string_view yesButtonKey, std::string_view noButtonKey,
                                                   Action YesAction, Action NoAction, Action BackAction) {
  if (auto* localization = localizationService.Get()) {
    localization->SetTextMeshTextByKey(headerTextLocalizationKey, headerText.Get(), nullptr);
  } else if (headerText) {
    headerText->SetText(Cindervale::TranslationUtils::Translate(headerTextLocalizationKey));
  }
  InitButton(YesButton.Get(), yesButtonText.Get(), YesEvent, yesButtonKey, YesAction);
  InitButton(NoButton.Get(), noButtonText.Get(), NoEvent, noButtonKey, NoAction);
  // Cleared even for an empty BackAction, so cancelling cannot run the action of an earlier
  // dialog. A missing one is not logged here.
  BackEvent.RemoveAllListeners();
  if (BackAction) BackEvent.AddListener(BackAction);
}

void ModalWindowController::InitButton(engine::Button* button, engine::Text* buttonText,
                                       engine::Event<>& buttonEvent, std::string_view buttonKey, Action action) {
  // Clearing comes before the early return: an empty noButtonKey hides the button and also drops
  // the old action, so a direct call of No() cannot run it.
  buttonEvent.RemoveAllListeners();
  if (button) button->node().SetActive(!buttonKey.empty());
  if (buttonKey.empty()) return;
  const std::string caption = localizationService ? localizationService->Translate(buttonKey)
                                                  : Cindervale::TranslationUtils::Translate(buttonKey);
  if (buttonText) buttonText->SetText(engine::loc::CultureInfo::CurrentCulture().ToUpper(caption));
  if (action) {
    buttonEvent.AddListener(action);
  } else {
    engine::Log::Error("button action is null", this);
  }
}

}  // namespace Roadmoor
