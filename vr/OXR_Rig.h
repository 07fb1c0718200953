#pragma once
// OXR_Rig: the VR rig that carries the player's head and hands from the start-up scene on
// (staticRig, set by Init when isStaticRig; reads as absent once destroyed). It owns the
// static world camera and the head-locked UI camera, the ghost hands, the black box, the
// canvas targets and the backpack. A scene camera made the override camera renders the world
// from then on; the static camera then steps back (off, or on with cameraOverrideSettings).
// At creation the hands fade out and, with the VR flag off, the rig deactivates its node (a
// flat screen keeps it so). Every frame (Update) it switches the interaction nodes back on;
// from Init on, a routine hands the configured colour space to the headset every frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "vr/OXRBlackBackgroundBox.h"
#include "vr/OXR_CanvasTarget.h"
#include "vr/OXR_GhostHand.h"
#include "vr/VR_BackpackInventory.h"

namespace Roadmoor::VR {

class OXR_Rig : public engine::Component {
 public:
  // What the static camera draws with: its own under an override, the snapshot of Init after.
  struct CameraSettings {
    engine::CameraClearFlags ClearFlags = engine::CameraClearFlags::Depth;
    int CullingMask = -1;
    float Depth = -100.0f;

    [[nodiscard]] static CameraSettings FromCamera(const engine::Camera& camera);
    // Nothing for a missing camera.
    void Apply(engine::Camera* camera) const;
  };

  static inline engine::Ref<OXR_Rig> staticRig;

  bool isStaticRig = false;
  engine::Ref<engine::Camera> staticCamera;
  // The head-locked camera every VR canvas is drawn with.
  engine::Ref<engine::Camera> staticUICamera;
  bool moveRigToOverrideCams = false;
  float maxUICanvasDistance = 15.0f;
  engine::Ref<engine::Node> cameraRoot;
  engine::Ref<engine::Node> rigRoot;
  engine::Ref<engine::Node> origRigRoot;
  std::vector<engine::Ref<OXR_GhostHand>> hands;
  std::vector<engine::Ref<engine::Node>> interactionSceneNodes;
  engine::Ref<OXRBlackBackgroundBox> blackBackgroundBox;
  engine::Ref<OXR_CanvasTarget> defaultTarget;
  std::vector<engine::Ref<OXR_CanvasTarget>> canvasTargets;
  bool useCameraSettingsOverride = true;
  CameraSettings cameraOverrideSettings;
  CameraSettings cameraOriginalSettings;
  engine::Ref<VR_BackpackInventory> backpack;

  [[nodiscard]] engine::Node* CameraRoot() const { return cameraRoot.Get(); }
  [[nodiscard]] engine::Node* RigRoot() const { return rigRoot.Get(); }
  [[nodiscard]] bool IsInteractionEnabled() const { return isInteractionEnabled_; }
  [[nodiscard]] engine::Camera* currentOverride() const { return currentOverride_.Get(); }
  // The override camera when one is set, else the static camera.
  [[nodiscard]] engine::Camera* currentCamera() const;
  // The layers "XR2D" (drawn over the black box) and "XR3D" (ordinary VR objects); -1 when
  // the content does not name them.
  [[nodiscard]] static int layer2D();
  [[nodiscard]] static int layer3D();

  // Called once by the VR start-up; nothing while the VR flag is off.
  void Init();

  void EnableOverride(engine::Camera* camera);
  void DisableOverride();
  // Only when camera is the override camera.
  void DisableOverride(const engine::Camera* camera);

  // position in fromCamera's space (fully inverted: position, rotation and scale), cut to
  // maxUICanvasDistance when useMaxDistance, placed in toCamera's space; unchanged when a
  // camera is missing.
  [[nodiscard]] static engine::Vector3 TransformPosition(const engine::Camera* fromCamera,
                                                         const engine::Camera* toCamera,
                                                         const engine::Vector3& position, bool useMaxDistance,
                                                         float maxUICanvasDistance);
  // toCamera's rotation × inverse(fromCamera's) × rotation; unchanged when a camera is missing.
  [[nodiscard]] static engine::Quaternion TransformRotation(const engine::Camera* fromCamera,
                                                            const engine::Camera* toCamera,
                                                            const engine::Quaternion& rotation);
  // From currentCamera to staticUICamera, and back.
  [[nodiscard]] engine::Vector3 TransformPosition(const engine::Vector3& position, bool useMaxDistance) const;
  [[nodiscard]] engine::Vector3 InverseTransformPosition(const engine::Vector3& position, bool useMaxDistance) const;
  [[nodiscard]] engine::Quaternion TransformRotation(const engine::Quaternion& rotation) const;
  [[nodiscard]] engine::Quaternion InverseTransformRotation(const engine::Quaternion& rotation) const;

  // staticRig's hands to "XR2D", then this rig's hands fade in (active) or out.
  void FadeHandsActive(bool active, float fadeDuration);
  // Each hand fades over its own time.
  void SetHandsActive(bool active);
  // staticRig's hands, with every descendant, onto "XR2D" or "XR3D".
  static void HandTo2D();
  static void HandTo3D();
  // Sets every interaction node active to match flag, when it differs from the state.
  void ToggleInteraction(bool flag);

  static void Describe(engine::TypeBuilder<OXR_Rig>& t);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine SetHeadsetColorSpace();
  static void HandsToLayer(int layer);

  bool isInteractionEnabled_ = true;
  engine::Ref<engine::Camera> currentOverride_;
};

}  // namespace Roadmoor::VR
