#pragma once
// OXR_Utils: helpers for scene nodes and cameras under the VR rig.
namespace engine {
class Node;
}
namespace Roadmoor {
class RegisteredCamera;
}

namespace Roadmoor::VR {

struct OXR_Utils {
  // Puts the node and every descendant on layer; nodes inactive in the hierarchy (and what
  // lies below them) only with includeInactive.
  static void ForceLayer(engine::Node& sceneNode, int layer, bool includeInactive);

  // Makes a scene camera head-tracked where it stands: under a parent named
  // "OXR_CamParent.<camera>" with an OXR_CameraOffsetTransform (made unless the camera's
  // parent has one) that keeps the camera's world pose, the post-processing layer removed
  // and a head-tracking pose driver added. Nothing for a camera that has the pose driver.
  static void MakeCameraTrackableAtCurrentPosition(engine::Node& cameraTransform);
  static void MakeCameraTrackableAtCurrentPosition(RegisteredCamera& camera);
};

}  // namespace Roadmoor::VR
