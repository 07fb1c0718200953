/*
 * Shows and hides the hint panel through one alpha setter, which drives both the canvas group and
 * the active state of the canvas above it. Both display forms end in Show; the timed one first
 * sets timer_, which Countdown runs down on the hub until it hides the panel. Init has to run
 * before the first hint, since the translation service and the parent canvas are looked up there
 * and lines stay blank without the service.
 */
#include "ui/hud/UIHintTextController.h"

#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"
#include "framework/updates/Hubs.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor::UI {

using Tarnwick::Services::ServiceLocator;

void UIHintTextController::Init() {
  if (ServiceLocator::IsInstantiated())
    localizationService = ServiceLocator::Instance()->GetService<Tarnwick::Services::LocalizationService>();
  canvasParent = node().GetComponentInParent<engine::Canvas>();
  // The canvas must be found before this call, which would otherwise leave it active behind an
  // invisible panel.
  SetHintTextAlpha(0);
}

void UIHintTextController::SetHintTextAlpha(float alpha) {
  alpha_ = alpha;
  if (canvasgroup) canvasgroup->alpha = alpha;
  if (canvasParent) canvasParent->node().SetActive(alpha > 0);
}

void UIHintTextController::DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey) {
  duration_.reset();
  Show(primaryKey, secondaryKey);
}

void UIHintTextController::DisplayHintText(std::string_view primaryKey, std::string_view secondaryKey,
                                           float displayTime) {
  timer_ = displayTime;
  duration_.reset();
  // With a time of 0 or less, duration_ stays empty and timer_ is not positive, so Countdown never
  // hides this hint.
  if (displayTime > 0) duration_ = displayTime;
  Show(primaryKey, secondaryKey);
}

void UIHintTextController::Show(std::string_view primaryKey, std::string_view secondaryKey) {
  SetHintTextAlpha(1);
  keys_ = {std::string(primaryKey), std::string(secondaryKey)};
  TranslateText(primaryHintText.Get(), primaryKey);
  TranslateText(secondaryHintText.Get(), secondaryKey);
}

void UIHintTextController::TranslateText(engine::text::TextMesh* label, std::string_view key) {
  if (!label) return;
  if (key.empty() || !localizationService)
    label->SetText({});
  else
    label->SetText(localizationService->Translate(key));
}

void UIHintTextController::SetAnimation(int index) {
  animation_ = index;
  for (std::size_t i = 0; i < animations.size(); ++i)
    if (animations[i]) animations[i]->SetActive(static_cast<int>(i) == index);
}

void UIHintTextController::OnEnable() {
  if (subscribed_ || !UpdateManager::IsInstantiated()) return;
  UpdateManager::Instance()->onUpdate.Add({this, &UIHintTextController::Countdown});
  // Set only after the callback was added, so OnDisable removes exactly what was added and a
  // repeated enable cannot add it twice.
  subscribed_ = true;
}

void UIHintTextController::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (UpdateManager::IsInstantiated())
    UpdateManager::Instance()->onUpdate.Remove({this, &UIHintTextController::Countdown});
}

void UIHintTextController::Countdown() {
  // Makes the hide happen once per countdown: 0.010 s left and a frame of 0.016 s give -0.006, the
  // panel is hidden, and later frames stop here. Without it, an untimed hint shown after an
  // expired one would vanish on the next frame.
  if (timer_ <= 0) return;
  timer_ -= engine::Time::deltaTime();
  if (timer_ <= 0) SetHintTextAlpha(0);
}

}  // namespace Roadmoor::UI
