/*
 * Keeps a node's yaw and its running total in step: Rotate adds to both, and the reset clears
 * both.
 */
#include "vr/OXR_CameraOffsetTransform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"

namespace Roadmoor::VR {

void OXR_CameraOffsetTransform::Rotate(float angle) {
  // The total is not wrapped: nine turns of 45 give 405.
  offsetAngle += angle;
  node().SetLocalRotation(node().localRotation() * glm::angleAxis(glm::radians(angle), engine::Vector3(0, 1, 0)));
}

void OXR_CameraOffsetTransform::ResetOffsetangle() {
  offsetAngle = 0.0f;
  node().SetLocalEulerAngles(engine::Vector3(0.0f));
}

}  // namespace Roadmoor::VR
