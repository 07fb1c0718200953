/*
 * Picks between two sets of nodes by comparing the device's diagonal with a threshold, activates
 * one set and deactivates the other, then raises onLayoutChanged. Awake makes the first decision
 * and subscribes to the quality settings; from then on an applied setting runs the same decision
 * unforced. OnDestroy ends that subscription on the record kept in settings_.
 */
#include "ui/layout/ScreenLayoutSwitcher.h"

#include "framework/quality/DeviceScreenUtility.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

using Tarnwick::Services::ServiceLocator;

void ScreenLayoutSwitcher::UpdateLayoutObjects(bool forceUpdate) {
  // The threshold itself counts as desktop: with 10.0, a diagonal of 10 gives desktop and 9 gives
  // mobile.
  const bool desktop = _minimumDesktopDiagonal <=
                       static_cast<float>(Tarnwick::Utility::DeviceScreenUtility::GetDeviceScreenDiagonal());
  if (!forceUpdate && desktop == hasDesktopLayout_) return;
  // Stored before the nodes and the event, so a listener asking HasDesktopLayout gets the new
  // answer.
  hasDesktopLayout_ = desktop;
  for (const auto& node : _desktopLayoutObjects)
    if (node) node->SetActive(desktop);
  for (const auto& node : _mobileLayoutObjects)
    if (node) node->SetActive(!desktop);
  onLayoutChanged.Invoke();
}

void ScreenLayoutSwitcher::Awake() {
  // Forced, because hasDesktopLayout_ starts false: an unforced mobile decision would look
  // unchanged and leave the nodes as they were set up.
  if (_updateOnAwake) UpdateLayoutObjects(true);
  if (!ServiceLocator::IsInstantiated()) return;
  _settingsService = ServiceLocator::Instance()->GetService<Tarnwick::Persistence::SettingsService>();
  if (_settingsService) settings_ = _settingsService->Settings();
  if (settings_)
    settings_->OnApplyQualitySettings.AddListener({this, &ScreenLayoutSwitcher::OnQualitySettingsApplied});
}

void ScreenLayoutSwitcher::OnDestroy() {
  if (settings_)
    settings_->OnApplyQualitySettings.RemoveListener({this, &ScreenLayoutSwitcher::OnQualitySettingsApplied});
}

void ScreenLayoutSwitcher::Describe(engine::TypeBuilder<ScreenLayoutSwitcher>& t) {
  t.Field("_updateOnAwake", &ScreenLayoutSwitcher::_updateOnAwake, true)
      .Field("_minimumDesktopDiagonal", &ScreenLayoutSwitcher::_minimumDesktopDiagonal, 10.0f)
      .Field("_desktopLayoutObjects", &ScreenLayoutSwitcher::_desktopLayoutObjects)
      .Field("_mobileLayoutObjects", &ScreenLayoutSwitcher::_mobileLayoutObjects)
      .Field("onLayoutChanged", &ScreenLayoutSwitcher::onLayoutChanged)
      .Method("UpdateLayoutObjects", &ScreenLayoutSwitcher::UpdateLayoutObjects);
}

}  // namespace Roadmoor
