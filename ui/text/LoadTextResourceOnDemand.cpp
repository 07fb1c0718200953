/*
 * Puts the build version into the label on enable and clears it on disable. OnEnable records the
 * label's size before scaling it and OnDisable writes that size back, so enabling again doesn't
 * scale an already scaled size.
 */
#include "ui/text/LoadTextResourceOnDemand.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/diagnostics/BuildVersionInfo.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

using Tarnwick::Services::ServiceLocator;

void LoadTextResourceOnDemand::OnEnable() {
  if (!text) {
    engine::Log::Error("[LoadTextResourceOnDemand] " + engine::Component::Describe() + " has no label", this);
    return;
  }
  text->SetText(Tarnwick::Debugging::BuildVersionInfo::ReadBuildVersion());
  defaultSize = text->fontSize;
  if (ServiceLocator::IsInstantiated())
    settingsService = ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>();
  // Without the service or its settings the text stays at the label's own size. With a factor of
  // 0.75, a size of 20 becomes 15.
  if (settingsService && settingsService->Settings()) {
    const float factor = settingsService->Settings()->resolutionSettings.GetRenderResolutionScaleFactor();
    text->fontSize = static_cast<int>(std::nearbyint(static_cast<float>(defaultSize) * factor));
  }
}

void LoadTextResourceOnDemand::OnDisable() {
  if (!text) return;
  text->fontSize = defaultSize;
  text->SetText("");
}

}  // namespace Roadmoor
