#pragma once
// OXR_Utils: helpers for scene cameras under the VR rig. Until the rig's head tracking comes,
// making a camera trackable leaves it as it is: it keeps its authored pose.
#include "engine/core/Node.h"

namespace Roadmoor::VR {

struct OXR_Utils {
  static void MakeCameraTrackableAtCurrentPosition(engine::Node& /*cameraTransform*/) {}
};

}  // namespace Roadmoor::VR
