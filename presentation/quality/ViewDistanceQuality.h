#pragma once
// ViewDistanceQuality: sets the far clip plane of its cameras from the quality level in
// force (the level's farClipPlane times farClipPlaneFactor), at its first frame and each
// time the quality settings are applied. Without a settings service it does nothing.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/settings/SettingsService.h"

namespace Roadmoor {

class ViewDistanceQuality : public engine::Component {
 public:
  void UpdateQuality();
  // Every camera of the list that is still there gets this far plane.
  void ApplyCameraFarPlane(float farClipPlane);

  std::vector<engine::Ref<engine::Camera>> cameraReferences;
  float farClipPlaneFactor = 1.0f;
  engine::Ref<Tarnwick::Persistence::SettingsService> settingsService;

 protected:
  void Awake() override;
  void Start() override { UpdateQuality(); }
  void OnDestroy() override;

 private:
  // The record subscribed to, so the listener leaves the one it joined.
  std::shared_ptr<Tarnwick::Persistence::SettingsData> subscribed_;
};

}  // namespace Roadmoor
