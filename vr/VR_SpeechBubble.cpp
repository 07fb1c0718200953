/*
 * Each frame the bubble is first moved towards its target and held within its bounds, then turned
 * towards the camera, which happens even without a target or when it is close enough to stay put.
 */
#include "vr/VR_SpeechBubble.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

void VR_SpeechBubble::Start() {
  if (cameraTransform) return;
  if (VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get())
    if (engine::Camera* camera = rig->currentCamera()) cameraTransform = &camera->node();
}

void VR_SpeechBubble::Update() {
  engine::Node& bubble = node();
  const float dt = engine::Time::deltaTime();
  if (engine::Node* target = targetTransform.Get()) {
    const float distance = glm::distance(bubble.position(), target->position());
    if (distance > diffDistanceLimit) {
      // The curve's value times the frame time is the share of the gap closed: a value of 4 over
      // 0.02 s closes 8 percent.
      bubble.SetPosition(glm::mix(bubble.position(), target->position(), engine::Clamp01(animCurve.Evaluate(distance) * dt)));
      // Read back after the world move, because the bounds are in the parent's space.
      const engine::Vector3 local = bubble.localPosition();
      bubble.SetLocalPosition({engine::Clamp(local.x, minPositionX, maxPositionX),
                               engine::Clamp(local.y, minPositionY, maxPositionY),
                               engine::Clamp(local.z, minPositionZ, maxPositionZ)});
    }
  }
  if (engine::Node* head = cameraTransform.Get())
    bubble.SetRotation(glm::slerp(bubble.rotation(), head->rotation(), engine::Clamp01(subtitlesRotationSpeed * dt)));
}

}  // namespace Roadmoor
