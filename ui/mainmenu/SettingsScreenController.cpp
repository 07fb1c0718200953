#include "ui/mainmenu/SettingsScreenController.h"

#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

void SettingsScreenController::Init() {
  using Tarnwick::Services::ServiceLocator;
  ServiceLocator* locator = ServiceLocator::IsInstantiated() ? ServiceLocator::Instance() : nullptr;
  settingsService = locator ? locator->GetService<Tarnwick::Persistence::SettingsService>() : nullptr;
  if (auto* service = settingsService.Get())
    settingsData = service->Settings();
  else
    engine::Log::Warning("[MainMenu] No SettingsService: the settings screens change nothing", this);
  isInitialized = true;
}

void SettingsScreenController::OnSettingsEntered() {
  if (auto* service = settingsService.Get()) settingsData = service->Settings();
}

}  // namespace Roadmoor
