/*
 * Joins handlers to the settings record on enable and removes them on disable. The record joined
 * is kept in subscribed_, so removal acts on that same object even if the service holds another
 * one by then.
 */
#include "platform/TestSettingsCallback.h"

#include "framework/services/FindService.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

void TestSettingsCallback::OnEnable() {
  auto* service = Tarnwick::Services::FindService<Tarnwick::Persistence::SettingsService>();
  if (!service || !service->Settings()) return;
  subscribed_ = service->Settings();
  // These five events share the handler without arguments; the font event passes a float and needs
  // its own.
  for (auto* event : {&subscribed_->OnApplyQualitySettings, &subscribed_->OnApplyResolutionSettings,
                      &subscribed_->OnApplyVolumeSettings, &subscribed_->OnApplyLanguageSettings,
                      &subscribed_->OnApplyGameplaySettings})
    event->AddListener({this, &TestSettingsCallback::OnSettingsApplied});
  subscribed_->OnApplyFontSettings.AddListener({this, &TestSettingsCallback::OnFontSettingsApplied});
}

void TestSettingsCallback::OnDisable() {
  if (!subscribed_) return;
  // Keep this list equal to the one in OnEnable, or a listener bound to this object stays behind.
  for (auto* event : {&subscribed_->OnApplyQualitySettings, &subscribed_->OnApplyResolutionSettings,
                      &subscribed_->OnApplyVolumeSettings, &subscribed_->OnApplyLanguageSettings,
                      &subscribed_->OnApplyGameplaySettings})
    event->RemoveListener({this, &TestSettingsCallback::OnSettingsApplied});
  subscribed_->OnApplyFontSettings.RemoveListener({this, &TestSettingsCallback::OnFontSettingsApplied});
  subscribed_.reset();
}

}  // namespace Roadmoor
