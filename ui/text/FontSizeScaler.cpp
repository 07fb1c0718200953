/*
 * Derives one factor from the screen's physical diagonal and applies it to the listed labels. Each
 * pass starts from the sizes recorded in Awake, not from the current ones, so repeated passes
 * don't compound. Awake fetches the services, gathers the labels and records their sizes before
 * the first pass; the listeners added in OnEnable and removed in OnDisable start the later ones.
 */
#include "ui/text/FontSizeScaler.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/services/GameEventService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

using Tarnwick::Services::ServiceLocator;

void FontSizeScaler::Awake() {
  engine::Log::Error("FontSizeScaler is deprecated. Use 'TextController' instead.", this);
  if (ServiceLocator::IsInstantiated()) {
    ServiceLocator* locator = ServiceLocator::Instance();
    gameEventService = locator->GetService<Tarnwick::Services::GameEventService>();
    settingsService = locator->GetService<Tarnwick::Persistence::SettingsService>();
  }
  // The search replaces a configured list; with the flag off, the list is used as it stands.
  if (autoFindAllAtCreation) {
    textComponents.clear();
    for (engine::Text* label : node().GetComponentsInChildren<engine::Text>(true))
      textComponents.emplace_back(label);
  }
  // Has to run before the first scaling, which overwrites fontSize.
  for (const auto& label : textComponents)
    if (label) originalFontSizes[label->GetInstanceID()] = label->fontSize;
  ScaleFontSizes();
}

void FontSizeScaler::OnEnable() {
  if (gameEventService) {
    // The object subscribed to is remembered apart from the public service field, so OnDisable
    // removes the listener from that same object even if the field, or the service's current
    // settings, have changed since.
    subscribedEvents_ = gameEventService;
    gameEventService->onResolutionOrDPIChanged.AddListener({this, &FontSizeScaler::ScaleFontSizes});
  }
  if (settingsService && settingsService->Settings()) {
    subscribed_ = settingsService->Settings();
    subscribed_->OnApplyFontSettings.AddListener({this, &FontSizeScaler::OnFontSettingsApplied});
  }
}

void FontSizeScaler::OnDisable() {
  if (subscribedEvents_)
    subscribedEvents_->onResolutionOrDPIChanged.RemoveListener({this, &FontSizeScaler::ScaleFontSizes});
  if (subscribed_)
    subscribed_->OnApplyFontSettings.RemoveListener({this, &FontSizeScaler::OnFontSettingsApplied});
  subscribedEvents_ = nullptr;
  subscribed_ = nullptr;
}

std::optional<int> FontSizeScaler::OriginalFontSize(const engine::Text& label) const {
  const auto it = originalFontSizes.find(label.GetInstanceID());
  return it == originalFontSizes.end() ? std::nullopt : std::optional<int>(it->second);
}

void FontSizeScaler::ScaleFontSizes() {
  const float reported = engine::Screen::dpi();
  const float dpi = reported == 0.0f ? defaultDPI : reported;
  // For example, 1920 by 1080 at 96 dpi has a diagonal of about 2203 pixels or 22.9 inches, which
  // rounds to 23 and matches no size class.
  const float inches =
      std::nearbyint(glm::length(engine::Vector2(static_cast<float>(engine::Screen::width()),
                                                 static_cast<float>(engine::Screen::height())) /
                                 dpi));
  // The bounds are exclusive: exactly 10 inches counts as medium, and 18 to 29 keep scaleNormal
  // alone. The small test must come first, since whatever is below 10 is also below 18.
  float factor = scaleNormal;
  if (inches < MAXSIZE_SMALL)
    factor *= scaleSmallScreen;
  else if (inches < MAXSIZE_MEDIUM)
    factor *= scaleMediumScreen;
  else if (inches > MINSIZE_LARGE)
    factor *= scaleLargeScreen;
  for (const auto& label : textComponents) {
    if (!label) continue;
    // A label added to the list after Awake has no recorded size and is left as it is. A recorded
    // 14 at factor 1.25 gives 17.5 and becomes 18.
    if (const auto original = OriginalFontSize(*label))
      label->fontSize = static_cast<int>(std::ceil(factor * static_cast<float>(*original)));
  }
  if (engine::RectTransform* rect = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
  appliedScale = factor;
}

void FontSizeScaler::Describe(engine::TypeBuilder<FontSizeScaler>& t) {
  using S = FontSizeScaler;
  // The default values given here repeat the member initialisers in the class; change both
  // together.
  t.Field("scaleSmallScreen", &S::scaleSmallScreen, 1.5f)
      .Field("scaleMediumScreen", &S::scaleMediumScreen, 1.25f)
      .Field("scaleNormal", &S::scaleNormal, 1.0f)
      .Field("scaleLargeScreen", &S::scaleLargeScreen, 0.75f)
      .Field("autoFindAllAtCreation", &S::autoFindAllAtCreation, true)
      .Field("textComponents", &S::textComponents);
}

}  // namespace Roadmoor
