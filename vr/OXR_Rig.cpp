/*
 * Chooses which camera renders the world and converts poses between that camera's space and the UI
 * camera's. Init must run before the first override, because it takes the snapshot of the static
 * camera that DisableOverride later puts back. currentOverride_ is the shared state: the override
 * methods set it, currentCamera reads it, and the non-static transform methods go through
 * currentCamera, so their results change as soon as an override starts or ends. Hands are handled
 * apart from this, by visibility with a timed fade and by layer.
 */
#include "vr/OXR_Rig.h"

#include <fmt/format.h>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/xr/XRManagement.h"
#include "framework/logging/CompositeFormat.h"
#include "vr/OXR.h"
#include "vr/OXR_Utils.h"
#include "vr/RuntimeConfig.h"

namespace Roadmoor::VR {

OXR_Rig::CameraSettings OXR_Rig::CameraSettings::FromCamera(const engine::Camera& camera) {
  return {camera.clearFlags, camera.cullingMask, camera.depth};
}

void OXR_Rig::CameraSettings::Apply(engine::Camera* camera) const {
  if (!camera) return;
  camera->clearFlags = ClearFlags;
  camera->cullingMask = CullingMask;
  camera->depth = Depth;
}

// Looked up afresh on each call, so an override camera that no longer exists gives way to the
// static camera without a DisableOverride call.
engine::Camera* OXR_Rig::currentCamera() const {
  return currentOverride_ ? currentOverride_.Get() : staticCamera.Get();
}

int OXR_Rig::layer2D() { return engine::LayerMask::NameToLayer("XR2D"); }
int OXR_Rig::layer3D() { return engine::LayerMask::NameToLayer("XR3D"); }

void OXR_Rig::Awake() {
  SetHandsActive(false);
  if (!OXR::enabled) node().SetActive(false);
}

void OXR_Rig::OnDestroy() {
  // The check keeps a second rig that goes away from clearing the registration of the one in use.
  if (staticRig.Get() == this) staticRig = nullptr;
}

void OXR_Rig::Init() {
  if (!OXR::enabled) return;
  if (engine::Node* root = rigRoot.Get()) {
    const engine::Vector3 p = root->position();
    engine::Log::Info(Tarnwick::FormatComposite("Orig RigRoot pos: {0}", fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z)));
    if (engine::Node* original = origRigRoot.Get()) {
      original->SetPosition(p);
      original->SetRotation(root->rotation());
    }
  }
  if (isStaticRig) {
    engine::Log::Info("[OXR] Set staticRig to this.");
    staticRig = this;
  }
  // Has to be taken while the camera still has its own settings: after EnableOverride has applied
  // cameraOverrideSettings, the snapshot would hold those and DisableOverride could not bring the
  // original look back.
  if (staticCamera) cameraOriginalSettings = CameraSettings::FromCamera(*staticCamera);
  node().SetActive(true);
  if (OXRBlackBackgroundBox* box = blackBackgroundBox.Get())
    for (const auto& hand : hands)
      if (hand) box->AddObject(hand->node());
  StartRoutine(SetHeadsetColorSpace());
}

// Runs without end, one pass per frame. The configuration and the XR initialisation are tested
// again on each pass, so either may become ready late, and a changed headsetColorSpace is picked
// up on the next frame.
engine::Routine OXR_Rig::SetHeadsetColorSpace() {
  co_await engine::NextFrame();
  for (;;) {
    const auto* config = Cindervale::RuntimeConfig::GetStaticConfig();
    if (config && engine::xr::XRManagement::Manager().isInitializationComplete())
      engine::xr::XRDisplay::SetColorSpace(config->headsetColorSpace);
    co_await engine::NextFrame();
  }
}

void OXR_Rig::Update() { ToggleInteraction(true); }

// The early return compares with the remembered state, not with the nodes themselves. Since that
// state starts as true, the first Update touches no node. A call with false lasts until the next
// Update, which passes true.
void OXR_Rig::ToggleInteraction(bool flag) {
  if (flag == isInteractionEnabled_) return;
  isInteractionEnabled_ = flag;
  for (const auto& sceneNode : interactionSceneNodes)
    if (sceneNode) sceneNode->SetActive(flag);
}

// Works in one of two modes. Without useCameraSettingsOverride the static camera is switched off.
// With it the static camera keeps running on cameraOverrideSettings, and the scene camera takes
// over its near and far planes so that both clip at the same distances; DisableOverride does not
// give the scene camera its old planes back.
void OXR_Rig::EnableOverride(engine::Camera* camera) {
  currentOverride_ = camera;
  if (blackBackgroundBox) blackBackgroundBox->activeCamera = camera ? &camera->node() : nullptr;
  if (!useCameraSettingsOverride) {
    if (staticCamera) staticCamera->SetEnabled(false);
    return;
  }
  cameraOverrideSettings.Apply(staticCamera.Get());
  if (camera && staticCamera) {
    camera->nearClipPlane = staticCamera->nearClipPlane;
    camera->farClipPlane = staticCamera->farClipPlane;
  }
}

// Reads useCameraSettingsOverride again to choose what to undo, so the flag must not change during
// an override: if it went from false to true in between, the settings would be applied but the
// static camera would stay disabled.
void OXR_Rig::DisableOverride() {
  currentOverride_ = nullptr;
  if (!staticCamera) return;
  if (blackBackgroundBox) blackBackgroundBox->activeCamera = &staticCamera->node();
  if (useCameraSettingsOverride) cameraOriginalSettings.Apply(staticCamera.Get());
  else staticCamera->SetEnabled(true);
}

// Lets overlapping overrides end in any order: if A is enabled, then B, disabling A changes
// nothing because B is current. The null test matters because a missing camera would otherwise
// equal an empty override.
void OXR_Rig::DisableOverride(const engine::Camera* camera) {
  if (camera && currentOverride_.Get() == camera) DisableOverride();
}

engine::Vector3 OXR_Rig::TransformPosition(const engine::Camera* fromCamera, const engine::Camera* toCamera,
                                           const engine::Vector3& position, bool useMaxDistance,
                                           float maxUICanvasDistance) {
  if (!fromCamera || !toCamera) return position;
  engine::Vector3 local = fromCamera->node().InverseTransformPoint(position);
  const float length = glm::length(local);
  // Shortens the vector without turning it, so the point stays in the same direction from the
  // camera. With a limit of 15, a local point (0, 0, 30) has length 30 and is multiplied by 0.5 to
  // give (0, 0, 15). A length of 0 never reaches the division as long as the limit is not
  // negative.
  if (useMaxDistance && length > maxUICanvasDistance) local *= maxUICanvasDistance / length;
  return toCamera->node().TransformPoint(local);
}

engine::Quaternion OXR_Rig::TransformRotation(const engine::Camera* fromCamera, const engine::Camera* toCamera,
                                              const engine::Quaternion& rotation) {
  if (!fromCamera || !toCamera) return rotation;
  // Read from right to left: the inverse leaves the rotation relative to fromCamera, then
  // toCamera's rotation is added. For turns about one axis, 120° seen from a camera at 90° is 30°,
  // which becomes 40° under a camera at 10°. The order of the factors matters, as quaternion
  // products do not commute.
  return toCamera->node().rotation() * glm::inverse(fromCamera->node().rotation()) * rotation;
}

engine::Vector3 OXR_Rig::TransformPosition(const engine::Vector3& position, bool useMaxDistance) const {
  return TransformPosition(currentCamera(), staticUICamera.Get(), position, useMaxDistance, maxUICanvasDistance);
}

// Undoes TransformPosition only for points within the limit and while the cameras stay put: with a
// limit of 15, a point 30 units away that was cut on the way out comes back 15 units away.
engine::Vector3 OXR_Rig::InverseTransformPosition(const engine::Vector3& position, bool useMaxDistance) const {
  return TransformPosition(staticUICamera.Get(), currentCamera(), position, useMaxDistance, maxUICanvasDistance);
}

engine::Quaternion OXR_Rig::TransformRotation(const engine::Quaternion& rotation) const {
  return TransformRotation(currentCamera(), staticUICamera.Get(), rotation);
}

engine::Quaternion OXR_Rig::InverseTransformRotation(const engine::Quaternion& rotation) const {
  return TransformRotation(staticUICamera.Get(), currentCamera(), rotation);
}

// The layer change applies to the hands of staticRig, the fade to those of this rig. It happens
// for fading out as well as in, and nothing here returns the hands to "XR3D"; that takes a
// HandTo3D call.
void OXR_Rig::FadeHandsActive(bool active, float fadeDuration) {
  HandTo2D();
  for (const auto& hand : hands) {
    if (!hand) continue;
    hand->isVisible = active;
    hand->StartInterpolation(fadeDuration);
  }
}

void OXR_Rig::SetHandsActive(bool active) {
  for (const auto& hand : hands) {
    if (!hand) continue;
    hand->isVisible = active;
    hand->StartInterpolation(hand->seconds);
  }
}

void OXR_Rig::HandsToLayer(int layer) {
  const OXR_Rig* rig = staticRig.Get();
  // A negative layer means the content lacks that layer name; the hands then keep the layer they
  // have.
  if (!rig || layer < 0) return;
  for (const auto& hand : rig->hands)
    if (hand) OXR_Utils::ForceLayer(hand->node(), layer, true);
}

void OXR_Rig::HandTo2D() { HandsToLayer(layer2D()); }
void OXR_Rig::HandTo3D() { HandsToLayer(layer3D()); }

// The defaults given here repeat the member initialisers in the class, so change both together.
// cameraOriginalSettings is left out because Init fills it at run time.
void OXR_Rig::Describe(engine::TypeBuilder<OXR_Rig>& t) {
  t.Field("isStaticRig", &OXR_Rig::isStaticRig, false)
      .Field("staticCamera", &OXR_Rig::staticCamera)
      .Field("staticUICamera", &OXR_Rig::staticUICamera)
      .Field("moveRigToOverrideCams", &OXR_Rig::moveRigToOverrideCams, false)
      .Field("maxUICanvasDistance", &OXR_Rig::maxUICanvasDistance, 15.0f)
      .Field("cameraRoot", &OXR_Rig::cameraRoot)
      .Field("rigRoot", &OXR_Rig::rigRoot)
      .Field("origRigRoot", &OXR_Rig::origRigRoot)
      .Field("hands", &OXR_Rig::hands)
      .Field("interactionSceneNodes", &OXR_Rig::interactionSceneNodes)
      .Field("blackBackgroundBox", &OXR_Rig::blackBackgroundBox)
      .Field("defaultTarget", &OXR_Rig::defaultTarget)
      .Field("useCameraSettingsOverride", &OXR_Rig::useCameraSettingsOverride, true)
      .Field("cameraOverrideSettings", &OXR_Rig::cameraOverrideSettings)
      .Field("backpack", &OXR_Rig::backpack);
}

}  // namespace Roadmoor::VR
