/*
 * Binds one engine button to an interaction and reports its clicks to the owner's callback. The
 * constructor hooks the click, ConfigureWith fills and shows the button, and Clear hides it for
 * reuse.
 */
#include "interaction/lookat/LookAtInteractionButton.h"

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "interaction/InteractionIconList.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor {

namespace {
// Narrow screens have no room for the icons beside the labels.
constexpr float MAX_ASPECT_WITHOUT_ICONS = 1.5f;

float ScreenAspect() {
  const int height = engine::Screen::height();
  // A height of 0 yields aspect 0, which counts as narrow, instead of dividing by zero.
  return height > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(height) : 0.0f;
}
}  // namespace

LookAtInteractionButton::LookAtInteractionButton(engine::Button& target, Callback onPressed,
                                                 Tarnwick::Services::LocalizationService* localization)
    : button(&target), callback(onPressed), localizationService(localization) {
  target.onClick.RemoveAllListeners();
  // The listener holds this object's address, which is why the class cannot be copied and the
  // destructor has to unhook it.
  target.onClick.AddListener({this, &LookAtInteractionButton::OnButtonPressed});
  buttonLabel = target.node().GetComponentInChildren<engine::Text>(true);
  buttonIcon = target.node().GetComponentInChildren<engine::Image>(true);
}

LookAtInteractionButton::~LookAtInteractionButton() {
  // The button may be gone before this object, hence the check.
  if (button) button->onClick.RemoveListener({this, &LookAtInteractionButton::OnButtonPressed});
}

void LookAtInteractionButton::ConfigureWith(const Cindervale::LocaKey& locaKey,
                                            const InteractionIconList* interactionIconList,
                                            Interaction* buttonInteraction) {
  interaction = buttonInteraction;
  if (buttonIcon) {
    // 1024 by 768 gives 1.33 and hides the icon; 1920 by 1080 gives 1.78 and looks one up.
    if (ScreenAspect() <= MAX_ASPECT_WITHOUT_ICONS)
      buttonIcon->color = engine::Color(1, 1, 1, 0);
    else
      buttonIcon->sprite = interactionIconList ? interactionIconList->FindIconSprite(locaKey) : nullptr;
  }
  if (buttonLabel)
    buttonLabel->SetText(localizationService && localizationService->HasTranslation(locaKey)
                             ? localizationService->Translate(locaKey)
                             : locaKey.key);
  if (button) button->node().SetActive(true);
}

void LookAtInteractionButton::Clear() {
  interaction = nullptr;
  if (button) button->node().SetActive(false);
}

}  // namespace Roadmoor
