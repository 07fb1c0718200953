#pragma once
// OXR_RigOverride: makes its camera the rig's override camera while enabled (for a camera the
// camera manager does not set), head-tracked first when setupTracking. VR only (OXRBehaviour).
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "vr/OXRBehaviour.h"

namespace Roadmoor::VR {

class OXR_RigOverride : public OXRBehaviour {
 public:
  engine::Ref<engine::Camera> camera;
  bool setupTracking = false;

  static void Describe(engine::TypeBuilder<OXR_RigOverride>& t) {
    t.Field("camera", &OXR_RigOverride::camera).Field("setupTracking", &OXR_RigOverride::setupTracking, false);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// OXR_RigPositionOverride: marks a scene camera whose parent carries the rig root while the
// camera is the override camera (OXR_RIgMover).
class OXR_RigPositionOverride : public engine::Component {};

}  // namespace Roadmoor::VR
