/*
 * Copies settings from a reference camera to the camera on the same node, in two ways. Most
 * properties are copied in one pass each time the component is enabled, while the enabled state
 * and the field of view are handled in the per-frame update. Awake has to find the own camera
 * first, since both paths give up without it.
 */
#include "presentation/cameras/CameraCopy.h"

#include "vr/OXR.h"

namespace Roadmoor {

// isEnabled holds the last state known for the own camera. Starting from its real state means the
// first update writes only if the reference differs.
void CameraCopy::Awake() {
  myCamera = GetComponent<engine::Camera>();
  if (const engine::Camera* own = myCamera.Get()) isEnabled = own->enabled();
}

void CameraCopy::OnEnable() {
  engine::Camera* own = myCamera.Get();
  const engine::Camera* source = reference.Get();
  if (!own || !source) {
    // This switches off the component, not the camera. Enabling it again repeats the check, so a
    // reference assigned later can still be used.
    SetEnabled(false);
    return;
  }
  CopyOnce(*own, *source);
}

// Later changes to these properties on the reference arrive only when the component is enabled
// again. The switches for the enabled state and the field of view are absent here because Update
// reads them.
void CameraCopy::CopyOnce(engine::Camera& own, const engine::Camera& source) const {
  if (copyAllowDynamicResolution) own.allowDynamicResolution = source.allowDynamicResolution;
  if (copyAllowHDR) own.allowHDR = source.allowHDR;
  if (copyAllowMSAA) own.allowMSAA = source.allowMSAA;
  if (copyClearStencilAfterLightingPass) own.clearStencilAfterLightingPass = source.clearStencilAfterLightingPass;
  if (copyForceIntoRenderTexture) own.forceIntoRenderTexture = source.forceIntoRenderTexture;
  if (copyLayerCullSpherical) own.layerCullSpherical = source.layerCullSpherical;
  if (copyOrthographic) own.orthographic = source.orthographic;
  if (copyUseJitteredProjectionMatrixForTransparentRendering)
    own.useJitteredProjectionMatrixForTransparentRendering = source.useJitteredProjectionMatrixForTransparentRendering;
  if (copyUseOcclusionCulling) own.useOcclusionCulling = source.useOcclusionCulling;
  if (copyAspect) own.aspect = source.aspect;
  if (copyDepth) own.depth = source.depth;
  if (copyFarClipPlane) own.farClipPlane = source.farClipPlane;
  if (copyNearClipPlane) own.nearClipPlane = source.nearClipPlane;
  if (copyOrthographicSize) own.orthographicSize = source.orthographicSize;
  if (copyStereoConvergence) own.stereoConvergence = source.stereoConvergence;
  if (copyStereoSeparation) own.stereoSeparation = source.stereoSeparation;
  if (copyCullingMask) own.cullingMask = source.cullingMask;
  if (copyEventMask) own.eventMask = source.eventMask;
  if (copyTargetDisplay) own.targetDisplay = source.targetDisplay;
  if (copyClearFlags) own.clearFlags = source.clearFlags;
  if (copyCameraType) own.cameraType = source.cameraType;
  if (copyBackgroundColor) own.backgroundColor = source.backgroundColor;
}

void CameraCopy::Update() {
  engine::Camera* own = myCamera.Get();
  const engine::Camera* source = reference.Get();
  // Either camera can be missing by now although OnEnable found both; the frame is then skipped
  // and the component stays on.
  if (!own || !source) return;
  // Compares with the remembered state, not with the own camera. If other code switches the own
  // camera off while the reference stays on, true equals true and nothing is written until the
  // reference changes. While copyEnabled is off the memory stands still, so a change missed
  // meanwhile is applied once the switch is back on.
  if (copyEnabled && source->enabled() != isEnabled) {
    own->SetEnabled(source->enabled());
    isEnabled = source->enabled();
  }
  // Written every frame without a comparison, so a field of view set on the own camera by other
  // code lasts only until the next update.
  if (copyFieldOfView && !VR::OXR::enabled) own->fieldOfView = source->fieldOfView;
}

// A new copied property needs its switch in the class, its line in CopyOnce and its entry here.
// myCamera and isEnabled are left out because Awake sets them.
void CameraCopy::Describe(engine::TypeBuilder<CameraCopy>& t) {
  t.Field("reference", &CameraCopy::reference)
      .Field("copyEnabled", &CameraCopy::copyEnabled, true)
      .Field("copyAllowDynamicResolution", &CameraCopy::copyAllowDynamicResolution, true)
      .Field("copyAllowHDR", &CameraCopy::copyAllowHDR, true)
      .Field("copyAllowMSAA", &CameraCopy::copyAllowMSAA, true)
      .Field("copyClearStencilAfterLightingPass", &CameraCopy::copyClearStencilAfterLightingPass, true)
      .Field("copyForceIntoRenderTexture", &CameraCopy::copyForceIntoRenderTexture, true)
      .Field("copyLayerCullSpherical", &CameraCopy::copyLayerCullSpherical, true)
      .Field("copyOrthographic", &CameraCopy::copyOrthographic, true)
      .Field("copyUseJitteredProjectionMatrixForTransparentRendering",
             &CameraCopy::copyUseJitteredProjectionMatrixForTransparentRendering, true)
      .Field("copyUseOcclusionCulling", &CameraCopy::copyUseOcclusionCulling, true)
      .Field("copyAspect", &CameraCopy::copyAspect, true)
      .Field("copyDepth", &CameraCopy::copyDepth, true)
      .Field("copyFarClipPlane", &CameraCopy::copyFarClipPlane, true)
      .Field("copyFieldOfView", &CameraCopy::copyFieldOfView, true)
      .Field("copyNearClipPlane", &CameraCopy::copyNearClipPlane, true)
      .Field("copyOrthographicSize", &CameraCopy::copyOrthographicSize, true)
      .Field("copyStereoConvergence", &CameraCopy::copyStereoConvergence, true)
      .Field("copyStereoSeparation", &CameraCopy::copyStereoSeparation, true)
      .Field("copyCullingMask", &CameraCopy::copyCullingMask, true)
      .Field("copyEventMask", &CameraCopy::copyEventMask, true)
      .Field("copyTargetDisplay", &CameraCopy::copyTargetDisplay, true)
      .Field("copyClearFlags", &CameraCopy::copyClearFlags, true)
      .Field("copyCameraType", &CameraCopy::copyCameraType, true)
      .Field("copyBackgroundColor", &CameraCopy::copyBackgroundColor, true);
}

}  // namespace Roadmoor
