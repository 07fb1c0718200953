/*
 * Fills the two labels of an interactable's name panel and fades the panel by changing its canvas
 * group's alpha a little each frame. Init stores the object and deactivates the node; Display sets
 * the interaction text and may call FadeIn, which activates the node so that OnEnable can put Fade
 * on the hub. Fade then follows the fadeIn and fadeOut flags, at most one of which is set, and
 * deactivates the node when a fade-out ends.
 */
#include "ui/hud/UIInteractableTextController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/loc/CultureInfo.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "interaction/RegisteredInteractable.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor::UI {

using Tarnwick::Services::LocalizationService;
using Tarnwick::Services::ServiceLocator;

void UIInteractableTextController::Init(RegisteredInteractable& interactable) {
  if (!localizationService && ServiceLocator::IsInstantiated())
    localizationService = ServiceLocator::Instance()->GetService<LocalizationService>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  SetAlpha(0);
  myInteractable = &interactable;
  SetNameLabel(interactable.overrideDisplayName);
  node().SetActive(false);
}

// An override is shown exactly as given, neither translated nor upper-cased. Without one, the
// label is emptied when the object or the translation service is absent, so no earlier name
// remains.
void UIInteractableTextController::SetNameLabel(std::string_view overrideName) {
  if (!nameText) return;
  if (!overrideName.empty()) {
    nameText->SetText(std::string(overrideName));
    return;
  }
  const RegisteredInteractable* interactable = myInteractable.Get();
  const LocalizationService* localization = localizationService;
  nameText->SetText(interactable && localization ? engine::loc::CultureInfo::CurrentCulture().ToUpper(
                                                       localization->Translate(interactable->GetCurrentInteractableKey()))
                                                 : std::string());
}

void UIInteractableTextController::Display(bool displayTextPanel) {
  RegisteredInteractable* interactable = myInteractable.Get();
  // The key is asked for on each call, so the text follows the object's current interaction, and
  // it is updated even when the panel is not to be faded in.
  if (interactionText && interactable && localizationService)
    interactionText->SetText(localizationService->Translate(interactable->GetCurrentInteractionKey()));
  if (displayTextPanel) FadeIn();
}

void UIInteractableTextController::FadeIn() {
  // Only the direction changes here, not the alpha: a panel caught at 0.4 while fading out climbs
  // again from 0.4 without a jump.
  fadeIn = true;
  fadeOut = false;
  node().SetActive(true);
}

void UIInteractableTextController::FadeOut() {
  fadeOut = true;
  fadeIn = false;
}

void UIInteractableTextController::Clear(bool immediate) {
  if (immediate) {
    SetAlpha(0);
    return;
  }
  if (Alpha() != 0) FadeOut();
}

void UIInteractableTextController::OnEnable() {
  if (subscribed_ || !UpdateManager::IsInstantiated()) return;
  UpdateManager::Instance()->onUpdate.Add({this, &UIInteractableTextController::Fade});
  subscribed_ = true;
}

void UIInteractableTextController::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove({this, &UIInteractableTextController::Fade});
}

void UIInteractableTextController::Fade() {
  // The added 0.001 prevents a division by zero. With fadeSeconds 0 a frame of 0.016 s gives a
  // step of 16, so the fade ends in one frame; with 0.5 the step is about 0.032 and a full fade
  // takes 32 frames.
  const float step = engine::Time::deltaTime() / (fadeSeconds + 0.001f);
  if (fadeIn) {
    const float alpha = Alpha() + step;
    SetAlpha(alpha >= 1 ? 1 : alpha);
    if (alpha >= 1) fadeIn = false;
  } else if (fadeOut) {
    const float alpha = Alpha() - step;
    SetAlpha(alpha <= 0 ? 0 : alpha);
    // Tests the unclamped value, so a step that overshoots 0 still ends the fade. The flag is
    // cleared before the node goes inactive, leaving no old fade-out to resume at the next
    // activation.
    if (alpha <= 0) {
      fadeOut = false;
      node().SetActive(false);
    }
  }
}

}  // namespace Roadmoor::UI
