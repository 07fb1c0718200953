/*
 * Shows one subtitle line at a time on the presenter that Init chooses, so Init has to run before
 * any line. Both DisplayText forms stop the earlier countdown before handing the key to Show,
 * which translates it and lays it out. The hub callback is registered only while a timed line
 * runs; it ends in ClearScreenText, the same path an outside caller uses to remove a line.
 */
#include "ui/hud/UIScreenTextController.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "framework/updates/Hubs.h"
#include "ui/hud/NonVRScreenTextController.h"
#include "ui/localization/LocalizationService.h"
#include "vr/OXR.h"
#include "vr/OXR_SubtitlesController.h"

namespace Roadmoor::UI {

using Tarnwick::Services::ServiceLocator;

void UIScreenTextController::Init() {
  if (ServiceLocator::IsInstantiated()) {
    _localizationService = ServiceLocator::Instance()->GetService<Tarnwick::Services::LocalizationService>();
    _settingsService = ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>();
  }
  // Without settings, subtitlesOn_ keeps its default of true and the node's active state is left
  // as it was.
  if (_settingsService && _settingsService->Settings()) {
    subtitlesOn_ = _settingsService->Settings()->languageSettings.subtitlesOn;
    node().SetActive(subtitlesOn_);
  }
  IScreenTextController* unused = nullptr;
  if (VR::OXR::enabled) {
    unused = screenTextController2D.Get();
    controller = screenTextControllerVR.Get();
  } else {
    unused = screenTextControllerVR.Get();
    controller = screenTextController2D.Get();
  }
  // The other platform's presenter is disabled, and the chosen one starts transparent until Show
  // raises its alpha.
  if (unused) unused->Disable();
  if (controller) controller->SetScreenTextAlpha(0);
}

IScreenTextController* UIScreenTextController::GetControllerForCurrentPlatform() {
  if (VR::OXR::enabled) return screenTextControllerVR.Get();
  return screenTextController2D.Get();
}

void UIScreenTextController::DisplayText(std::string_view key) {
  StopCountdown();
  _timer = 0;
  duration_.reset();
  Show(key);
}

void UIScreenTextController::DisplayText(std::string_view key, float displayTime) {
  // Returns before anything is touched, so a line already showing stays and its countdown goes on.
  if (displayTime <= 0) return;
  StopCountdown();
  _timer = displayTime;
  StartCountdown();
  Show(key);
  duration_ = displayTime;
}

void UIScreenTextController::Show(std::string_view key) {
  if (!subtitlesOn_) return;
  // Key and count are recorded before the presenter is checked, so a line counts even when there
  // is no presenter; with subtitles off, both stay unchanged.
  key_.assign(key);
  ++count_;
  if (!controller) return;
  controller->SetScreenTextAlpha(1);
  if (_localizationService)
    _localizationService->SetTextMeshTextByKey(key, controller->textComponent(), controller->layoutGroup());
  // Has to follow the text change, because the layout is rebuilt from the new text; done earlier,
  // it would keep the size of the previous line.
  if (engine::RectTransform* rect = controller->rebuildLayoutTransform())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIScreenTextController::ClearScreenText() {
  if (controller) controller->SetScreenTextAlpha(0);
  StopCountdown();
  _timer = 0;
  key_.clear();
}

void UIScreenTextController::StartCountdown() {
  // The flag allows one registration at a time; a second would subtract the frame time twice and
  // halve the line's time.
  if (counting_ || !NarrativeSystemUpdater::IsInstantiated()) return;
  NarrativeSystemUpdater::Instance()->onUpdate.Add({this, &UIScreenTextController::Countdown});
  counting_ = true;
}

void UIScreenTextController::StopCountdown() {
  if (!counting_) return;
  // Cleared even when the hub no longer exists, so a later timed line can register again.
  counting_ = false;
  if (NarrativeSystemUpdater::IsInstantiated())
    NarrativeSystemUpdater::Instance()->onUpdate.Remove({this, &UIScreenTextController::Countdown});
}

void UIScreenTextController::Countdown() {
  _timer -= engine::Time::deltaTime();
  // This also removes Countdown from the hub while the hub is calling it, and leaves _timer at 0
  // rather than slightly below.
  if (_timer <= 0) ClearScreenText();
}

}  // namespace Roadmoor::UI
