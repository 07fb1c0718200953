/*
 * Computes a label's font size from the size it had in Awake, the player's setting and the current
 * language. Awake looks up the services and records defaultSize, OnEnable subscribes to the
 * settings record, and ModifyFontSizeBy does the sizing for both direct calls and the record's
 * event. Each size starts from defaultSize, not from the current size, so repeated changes do not
 * build up.
 */
#include "ui/text/TextController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "ui/localization/LocalizationService.h"

namespace Roadmoor {

using Tarnwick::Services::ServiceLocator;

void TextController::Awake() {
  if (ServiceLocator::IsInstantiated()) {
    ServiceLocator* locator = ServiceLocator::Instance();
    settingsService = locator->GetService<Tarnwick::Persistence::SettingsService>();
    localizationService = locator->GetService<Tarnwick::Services::LocalizationService>();
  } else {
    engine::Log::Error("ServiceLocator is not instantiated!", this);
  }
  textComponent = GetComponent<engine::Text>();
  if (textComponent) defaultSize = textComponent->fontSize;
  UpdateFontSizeFromSettings();
}

void TextController::OnEnable() {
  if (settingsService && settingsService->Settings()) {
    // The record itself is kept, so that Unsubscribe removes the listener from the object it was
    // added to, even if the service returns another one by then.
    subscribed_ = settingsService->Settings();
    subscribed_->OnApplyFontSettings.AddListener({this, &TextController::ModifyFontSizeBy});
  }
  UpdateFontSizeFromSettings();
}

void TextController::Unsubscribe() {
  if (subscribed_) subscribed_->OnApplyFontSettings.RemoveListener({this, &TextController::ModifyFontSizeBy});
  // Cleared so that a second call, from OnDestroy after OnDisable, does nothing.
  subscribed_ = nullptr;
}

void TextController::UpdateFontSizeFromSettings() {
  if (settingsService && settingsService->Settings())
    fontScaleAdjustment = settingsService->Settings()->fontSettings.FontScaleAdjustment();
  // Without a settings record the factor already held is applied, which is 1 at first.
  ModifyFontSizeBy(fontScaleAdjustment);
}

void TextController::ModifyFontSizeBy(float factor) {
  if (!textComponent) {
    engine::Log::Error("Can't set font size! TextComponent is null!", this);
    return;
  }
  const float languageFactor = localizationService ? localizationService->CurrentTextMeshScale() : 1.0f;
  // A default size of 18 with a setting of 1.25 and a language factor of 1 gives 22.5, which
  // rounds to the even 22.
  int size = static_cast<int>(std::nearbyint(languageFactor * (static_cast<float>(defaultSize) * factor)));
  if (enforceMaxFontSize) size = std::min(size, enforcedMaxFontSize);
  // Applied after the cap, so the best-fit minimum wins over it: a cap of 10 with a minimum of 12
  // gives 12.
  if (textComponent->resizeTextForBestFit) {
    size = std::max(size, textComponent->resizeTextMinSize);
    textComponent->resizeTextMaxSize = size;
  }
  textComponent->fontSize = size;
}

void TextController::ResetText() {
  if (textComponent) textComponent->fontSize = defaultSize;
}

void TextController::Describe(engine::TypeBuilder<TextController>& t) {
  t.Field("enforceMaxFontSize", &TextController::enforceMaxFontSize, false)
      .Field("enforcedMaxFontSize", &TextController::enforcedMaxFontSize, 64)
      .Method("ResetText", &TextController::ResetText);
}

}  // namespace Roadmoor
