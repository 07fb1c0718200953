#pragma once
// OXR_CanvasTarget: a camera through which flat user interface is placed in VR. It is the
// current target while its camera is the rig's current camera. Its registration with the rig
// and the placing itself come with the curved canvases.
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
};

}  // namespace Roadmoor::VR
