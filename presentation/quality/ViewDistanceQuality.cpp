/*
 * Keeps a set of cameras in step with the quality settings. Awake looks up the service and
 * subscribes, Start applies the level in force, and each later apply event runs the same
 * UpdateQuality.
 */
#include "presentation/quality/ViewDistanceQuality.h"

#include "framework/services/FindService.h"

namespace Roadmoor {

void ViewDistanceQuality::Awake() {
  settingsService = Tarnwick::Services::FindService<Tarnwick::Persistence::SettingsService>();
  auto* service = settingsService.Get();
  // Leaving here keeps subscribed_ empty, which is how OnDestroy knows there is no listener to
  // remove.
  if (!service || !service->Settings()) return;
  subscribed_ = service->Settings();
  subscribed_->OnApplyQualitySettings.AddListener({this, &ViewDistanceQuality::UpdateQuality});
}

void ViewDistanceQuality::OnDestroy() {
  if (subscribed_) subscribed_->OnApplyQualitySettings.RemoveListener({this, &ViewDistanceQuality::UpdateQuality});
}

void ViewDistanceQuality::UpdateQuality() {
  // The far plane is computed from the level's own value, not the camera's current one, so
  // repeated applies don't compound: 1000 with a factor of 0.5 gives 500 each time.
  if (auto* service = settingsService.Get())
    ApplyCameraFarPlane(service->GetCurrentQualityConfig().farClipPlane * farClipPlaneFactor);
}

void ViewDistanceQuality::ApplyCameraFarPlane(float farClipPlane) {
  for (const auto& camera : cameraReferences)
    if (camera) camera->farClipPlane = farClipPlane;
}

}  // namespace Roadmoor
