#pragma once
// OXR_Rig: the one VR rig. It registers itself as staticRig at creation when the VR flag is
// on (a flat screen has none) and reads as absent once destroyed; the rig of the start-up
// scene, made while the flag is still off, is set up by Init once VR is on. The ghost hands'
// fade is kept as a value until the hands exist. A scene camera made the override camera
// renders the world in the rig's place; the rig's own cameras keep their settings until the
// rig's camera work comes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "vr/AlphaFade.h"
#include "vr/OXRBlackBackgroundBox.h"

namespace Roadmoor::VR {

class OXR_Rig : public engine::Component {
 public:
  static inline engine::Ref<OXR_Rig> staticRig;

  // Called once by the VR start-up: becomes staticRig when isStaticRig and activates its
  // node. Nothing while the VR flag is off.
  void Init();

  // Fades the ghost hands in (active) or out over fadeDuration seconds of unscaled time.
  void FadeHandsActive(bool active, float fadeDuration);
  [[nodiscard]] float handsAlpha() const { return handsFade_.alpha(); }

  void EnableOverride(engine::Camera* camera) { currentOverride_ = camera; }
  void DisableOverride() { currentOverride_ = nullptr; }
  // Only when the camera is the override camera.
  void DisableOverride(const engine::Camera* camera) {
    if (camera && currentOverride_.Get() == camera) DisableOverride();
  }
  [[nodiscard]] engine::Camera* currentOverride() const { return currentOverride_.Get(); }
  // The camera the player sees through: the override camera, else staticCamera.
  [[nodiscard]] engine::Camera* currentCamera() const {
    engine::Camera* override = currentOverride_.Get();
    return override ? override : staticCamera.Get();
  }

  // The headset's own camera.
  engine::Ref<engine::Camera> staticCamera;
  // The head-locked camera every VR canvas is drawn with.
  engine::Ref<engine::Camera> staticUICamera;
  engine::Ref<OXRBlackBackgroundBox> blackBackgroundBox;
  engine::Ref<engine::Node> cameraRoot;
  bool isStaticRig = false;

  static void Describe(engine::TypeBuilder<OXR_Rig>& t) {
    t.Field("isStaticRig", &OXR_Rig::isStaticRig)
        .Field("blackBackgroundBox", &OXR_Rig::blackBackgroundBox)
        .Field("cameraRoot", &OXR_Rig::cameraRoot)
        .Field("staticUICamera", &OXR_Rig::staticUICamera)
        .Field("staticCamera", &OXR_Rig::staticCamera);
  }

 protected:
  void Awake() override;

 private:
  AlphaFade handsFade_;
  engine::Ref<engine::Camera> currentOverride_;
};

}  // namespace Roadmoor::VR
