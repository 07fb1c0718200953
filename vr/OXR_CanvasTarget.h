#pragma once
// OXR_CanvasTarget: a camera through which flat user interface is placed in VR. It is the
// current target while its camera is the rig's current camera, and it is in the rig's
// canvasTargets while enabled (nothing when no rig is in use).
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "vr/OXRBehaviour.h"

namespace Roadmoor::VR {

class OXR_CanvasTarget : public OXRBehaviour {
 public:
  engine::Ref<engine::Camera> targetCamera;

  [[nodiscard]] bool isCurrentTarget() const;

  static void Describe(engine::TypeBuilder<OXR_CanvasTarget>& t) {
    t.Field("targetCamera", &OXR_CanvasTarget::targetCamera);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor::VR
