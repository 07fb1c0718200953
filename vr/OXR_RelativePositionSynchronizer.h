#pragma once
// OXR_RelativePositionSynchronizer: keeps UI at the canvas target of the current scene camera,
// carried into the rig's UI camera space, or at the rig's defaultTarget when no enabled target
// belongs to the current camera. It picks the target anew every frame, so the UI follows a
// change of main camera in that very frame. With cameraLessTransform and a rig that moves to
// the override cameras it rides with the rig root instead, at the offset it had at creation.
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "vr/OXRBehaviour.h"

namespace Roadmoor::VR {

class OXR_CanvasTarget;

class OXR_RelativePositionSynchronizer : public OXRBehaviour {
 public:
  bool cameraLessTransform = false;
  // Taken at creation: its position in the rig's origRigRoot space, its forward and rotation.
  engine::Vector3 offsetPosition{0.0f};
  engine::Vector3 offsetDirection{0.0f, 0.0f, 1.0f};
  engine::Quaternion offsetRotation = engine::QuaternionIdentity();

  void RefreshPosition();
  // The first target of the rig that exists and is the current one; null without.
  [[nodiscard]] OXR_CanvasTarget* FindCurrentTarget() const;

  static void Describe(engine::TypeBuilder<OXR_RelativePositionSynchronizer>& t) {
    t.Field("cameraLessTransform", &OXR_RelativePositionSynchronizer::cameraLessTransform, false);
  }

 protected:
  void OnAwake() override;
  void Update() override;
};

}  // namespace Roadmoor::VR
