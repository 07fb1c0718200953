#pragma once
// CameraCopy: keeps its own camera in step with a reference camera. When enabled it copies
// every property whose switch is on, once, and switches itself off without its own camera or a
// reference. Every frame it follows the reference's enabled state (copyEnabled) and, in the
// flat game only, its field of view (copyFieldOfView): the headset sets its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "framework/references/HierarchyReferenceBase.h"

namespace Roadmoor {

class CameraCopy : public engine::Component {
 public:
  engine::Ref<engine::Camera> reference;
  // Taken at creation.
  engine::Ref<engine::Camera> myCamera;
  bool isEnabled = false;

  bool copyEnabled = true;
  bool copyAllowDynamicResolution = true;
  bool copyAllowHDR = true;
  bool copyAllowMSAA = true;
  bool copyClearStencilAfterLightingPass = true;
  bool copyForceIntoRenderTexture = true;
  bool copyLayerCullSpherical = true;
  bool copyOrthographic = true;
  bool copyUseJitteredProjectionMatrixForTransparentRendering = true;
  bool copyUseOcclusionCulling = true;
  bool copyAspect = true;
  bool copyDepth = true;
  bool copyFarClipPlane = true;
  bool copyFieldOfView = true;
  bool copyNearClipPlane = true;
  bool copyOrthographicSize = true;
  bool copyStereoConvergence = true;
  bool copyStereoSeparation = true;
  bool copyCullingMask = true;
  bool copyEventMask = true;
  bool copyTargetDisplay = true;
  bool copyClearFlags = true;
  bool copyCameraType = true;
  bool copyBackgroundColor = true;

  static void Describe(engine::TypeBuilder<CameraCopy>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void CopyOnce(engine::Camera& own, const engine::Camera& source) const;
};

class CameraCopyHierarchyReference : public Cindervale::Utility::HierarchyReferenceBase<CameraCopy> {};

}  // namespace Roadmoor
