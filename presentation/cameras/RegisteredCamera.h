#pragma once
// RegisteredCamera: one of the ride's named cameras, kept in the scene-object registry under
// its scene-node name, wrapping the engine camera on its own node (`self`).
//   creation     takes its camera, gathers every camera below its node (inactive ones
//                too) as sub-cameras, takes the post-processing layer of its node when none
//                is set, then follows the quality level and applies it once
//   Activate     activates its node, enables its camera, then activates and enables every
//                sub-camera, then raises onActivated
//   Deactivate   deactivates its node and the sub-cameras' nodes (the cameras stay enabled)
//   every frame  (frame step 4) in VR a missing skybox is added; the skybox follows the
//                sky of the ride's current environment
//   rendering    with overrideRenderSettings, overrideSettings are enabled just before its
//                camera renders and disabled just after (frame step 7)
// A node without a camera is one warning at creation; it then counts as a camera that is
// switched on. Destroyed sub-cameras are dropped, one warning each.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/Skybox.h"
#include "interaction/RegisteredAssetBase.h"
#include "ride/lighting/PerCameraRenderSettings.h"

namespace Tarnwick::Persistence {
class SettingsData;
class SettingsService;
}  // namespace Tarnwick::Persistence

namespace Roadmoor {

class PlayerCameraController;

class RegisteredCamera : public RegisteredAssetBase<RegisteredCamera> {
 public:
  // Set in the editor.
  int debugCameraIndex = -1;
  bool showsCrosshair = false;
  engine::Event<> onActivated{"RegisteredCamera.onActivated"};
  engine::Event<> onDisabled{"RegisteredCamera.onDisabled"};
  engine::Ref<engine::PostProcessLayer> postFXLayer;
  std::string _snapshotSoundEvent;
  bool overrideRenderSettings = false;
  std::shared_ptr<PerCameraRenderSettings> overrideSettings;
  engine::Ref<engine::Skybox> skybox;

  std::vector<engine::Ref<engine::Camera>> subCams;
  engine::Ref<engine::Camera> self;
  // Set by the look controller that names this camera.
  engine::Ref<PlayerCameraController> playerCameraController;

  // Null without a camera on its node.
  [[nodiscard]] engine::Camera* Camera() const { return self.Get(); }
  [[nodiscard]] const std::string& SnapshotSoundEvent() const { return _snapshotSoundEvent; }
  [[nodiscard]] bool IsCameraActive() const;
  [[nodiscard]] bool isPlayerCamera() const { return static_cast<bool>(playerCameraController); }
  [[nodiscard]] bool hasOverrideAsset() const { return static_cast<bool>(overrideSettings); }
  [[nodiscard]] engine::Camera* GetSubCam() const { return subCams.empty() ? nullptr : subCams.front().Get(); }
  void SetOverrideAsset(std::shared_ptr<PerCameraRenderSettings> asset) { overrideSettings = std::move(asset); }

  void Activate();
  void Deactivate();
  // The sub-camera's node is set active exactly when this camera is active; a null camera is
  // ignored.
  void AddSubCam(engine::Camera* camera);
  void OnQualitySettingsChanged();
  void CheckAndChangeSkybox();

 protected:
  void Awake() override;
  void Update() override { CheckAndChangeSkybox(); }
  void OnDisable() override {
    RegisteredAssetBase::OnDisable();
    onDisabled.Invoke();
  }
  void OnDestroy() override;

 private:
  void OnPreRender();
  void OnPostRender();
  // Drops destroyed sub-cameras, one warning each.
  void DropDestroyedSubCams();

  engine::Ref<Tarnwick::Persistence::SettingsService> _settingsService;
  // The record whose quality event this camera follows.
  std::weak_ptr<Tarnwick::Persistence::SettingsData> qualitySource_;
};

}  // namespace Roadmoor
