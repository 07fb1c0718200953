#include "presentation/quality/AutoDetectGraphicalQuality.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/services/ServiceLocator.h"
#include "vr/OXR.h"

namespace Roadmoor {

void AutoDetectGraphicalQuality::Awake() { ShowScreen(false); }

void AutoDetectGraphicalQuality::ShowScreen(bool visible) {
  if (engine::Node* screen = screenGO.Get()) screen->SetActive(visible);
}

void AutoDetectGraphicalQuality::StartDetect(std::function<void()> finished) {
  onFinished = std::move(finished);
  auto* locator = Tarnwick::Services::ServiceLocator::Instance();
  settingsService = locator ? locator->GetService<Tarnwick::Persistence::SettingsService>() : nullptr;

  Tarnwick::Persistence::SettingsService* service = settingsService.Get();
  const bool applies = service && service->deviceCapabilities && service->Settings() &&
                       service->deviceCapabilities->supportsAutoDetect &&
                       service->Settings()->qualitySettings.autoDetectPending && !VR::OXR::enabled;
  if (!applies) {
    Finish();
    return;
  }
  service->Settings()->qualitySettings.autoDetectPending = false;
  engine::Log::Info("AutoDetect begin");
  ShowScreen(true);
  StartRoutine(Detect());
}

engine::Routine AutoDetectGraphicalQuality::Detect() {
  engine::Log::Info("AutoDetect ended: Writing settings ...");
  if (auto* service = settingsService.Get()) service->Write();
  engine::Log::Info("AutoDetect ended: Writing settings ... done.");
  ShowScreen(false);
  Finish();
  co_return;
}

void AutoDetectGraphicalQuality::Finish() {
  if (auto finished = std::exchange(onFinished, nullptr)) finished();
}

}  // namespace Roadmoor
