#pragma once
// OXR_CameraOffsetTransform: the parent of a head-tracked scene camera; snap turning turns
// it about its local up axis and recentring resets it.
#include "engine/core/Component.h"

namespace Roadmoor::VR {

class OXR_CameraOffsetTransform : public engine::Component {
 public:
  float offsetAngle = 0.0f;  // degrees of yaw added since the last reset

  void Rotate(float angle);
  void ResetOffsetangle();
};

}  // namespace Roadmoor::VR
