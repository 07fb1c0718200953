/*
 * Activates, deactivates or destroys a node by testing the settings record's quality level against
 * a range. Awake fetches the record and subscribes Apply, so later quality events repeat the test.
 * OnDestroy removes the listener with the same object and method pair.
 */
#include "framework/quality/AutoDisableOrDestroyByQuality.h"

#include "engine/core/Node.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"

namespace Tarnwick::Utilities {

void AutoDisableOrDestroyByQuality::Awake() {
  if (!Services::ServiceLocator::IsInstantiated()) return;
  if (auto* service = Services::ServiceLocator::Instance()->GetService<Persistence::SettingsService>())
    data = service->Settings();
  if (!data) return;
  data->OnApplyQualitySettings.AddListener({this, &AutoDisableOrDestroyByQuality::Apply});
  if (runlevel == Runlevel::CREATION) Apply();
}

void AutoDisableOrDestroyByQuality::Start() {
  if (runlevel == Runlevel::START) Apply();
}

void AutoDisableOrDestroyByQuality::OnDestroy() {
  if (data) data->OnApplyQualitySettings.RemoveListener({this, &AutoDisableOrDestroyByQuality::Apply});
}

void AutoDisableOrDestroyByQuality::Apply() {
  // Start calls this without looking at data, so a missing record has to end here.
  if (!data) return;
  const QualityLevelSettings q = data->qualitySettings.qualityLevel;
  // Both ends count as in range: with equal minimum and maximum, just that one level keeps the
  // node active.
  if (minimumQualityLevel <= q && q <= maximumQualityLevel) {
    node().SetActive(true);
  } else if (reaction == Reaction::DESTROY) {
    engine::Object::Destroy(&node());
  } else {
    node().SetActive(false);
  }
}

}  // namespace Tarnwick::Utilities
