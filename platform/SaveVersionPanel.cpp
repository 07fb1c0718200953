/*
 * Fills one side of the save-conflict prompt and holds the action that keeps that save. Awake
 * comes first, fetching the localisation service and wiring the button; SetTexts then writes the
 * texts and stores the action, which a press or a direct InvokeOnKeep takes out and runs.
 */
#include "platform/SaveVersionPanel.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/text/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/FindService.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor {
namespace {

using SavedDate = Tarnwick::Persistence::DateTime;

// The culture formats the engine's clock, whose range is far narrower than a save's: the
// default date (year 1) would overflow it, so dates beyond it show at its ends.
engine::loc::DateTime ShownDate(SavedDate date) {
  using Shown = engine::loc::DateTime;
  // Both bounds are rounded inwards, up at the low end and down at the high end, so a clamped date
  // still fits the clock when it is cast back. A save dated year 1 becomes lowest; a date within
  // the range passes unchanged.
  const SavedDate lowest = std::chrono::ceil<Tarnwick::Persistence::DateTimeTicks>(Shown::min());
  const SavedDate highest = std::chrono::floor<Tarnwick::Persistence::DateTimeTicks>(Shown::max());
  return std::chrono::time_point_cast<Shown::duration>(std::clamp(date, lowest, highest));
}

}  // namespace

void SaveVersionPanel::Describe(engine::TypeBuilder<SaveVersionPanel>& t) {
  t.Field("deviceLabel", &SaveVersionPanel::deviceLabel)
      .Field("deviceText", &SaveVersionPanel::deviceText)
      .Field("lastSaveDateLabel", &SaveVersionPanel::lastSaveDateLabel)
      .Field("lastSaveDateText", &SaveVersionPanel::lastSaveDateText)
      .Field("rideLabel", &SaveVersionPanel::rideLabel)
      .Field("rideText", &SaveVersionPanel::rideText)
      .Field("keepButton", &SaveVersionPanel::keepButton);
}

void SaveVersionPanel::Awake() {
  localizationService = Tarnwick::Services::FindService<Tarnwick::Services::LocalizationService>();
  if (engine::Button* button = keepButton.Get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(engine::Delegate<void()>(this, &SaveVersionPanel::OnKeepButton));
  }
}

void SaveVersionPanel::SetTexts(const std::string& device, SavedDate lastSave, const std::string& ride,
                                std::function<void()> onKeepButtonPressed) {
  // Without the service the texts keep what they showed before.
  if (auto* loca = localizationService.Get()) {
    loca->SetTextMeshTextByKey("SaveGame.Apple.Device", deviceLabel.Get(), nullptr);
    loca->SetTextMeshText(device.empty() ? "Unknown" : device, deviceText.Get(), nullptr);
    loca->SetTextMeshTextByKey("SaveGame.LastSave", lastSaveDateLabel.Get(), nullptr);
    loca->SetTextMeshTextByDate(ShownDate(lastSave), lastSaveDateText.Get(), nullptr, "U");
    loca->SetTextMeshTextByKey("SaveGame.Level", rideLabel.Get(), nullptr);
    loca->SetTextMeshText(ride.empty() ? "-" : ride, rideText.Get(), nullptr);
  }
  // This replaces an earlier action that was never run, and an empty function leaves the button
  // without effect.
  onKeepCallback = std::move(onKeepButtonPressed);
}

void SaveVersionPanel::SetLineSpacing(float lineSpacing) {
  // Each reference is checked separately, so one missing text does not stop the others.
  for (const auto* text : {&deviceLabel, &deviceText, &lastSaveDateLabel, &lastSaveDateText, &rideLabel, &rideText})
    if (engine::text::TextMesh* live = text->Get()) live->lineSpacing = lineSpacing;
}

void SaveVersionPanel::SelectButton() {
  // Without an event system or a button the selection stays as it is.
  engine::EventSystem* events = engine::EventSystem::current();
  if (engine::Button* button = keepButton.Get(); events && button) events->SetSelectedGameObject(&button->node());
}

void SaveVersionPanel::InvokeOnKeep() {
  // Cleared first: the action hides the prompt, which may come back here.
  if (std::function<void()> callback = std::exchange(onKeepCallback, nullptr)) callback();
}

void SaveVersionPanel::OnKeepButton() { InvokeOnKeep(); }

}  // namespace Roadmoor
