/*
 * Joins and leaves the rotators' trigger callbacks, sums the held triggers, and turns the hand's
 * path into a turn of the model. Rotate works from the last recorded hand position alone, so it
 * has to run in every frame of a grip, with the started flag set in the first.
 */
#include "interaction/lookat/UILookAtItemDisplay_RotationInputVR.h"

#include <glm/geometric.hpp>

#include "vr/OXR_CurvedCanvasLaserPointer.h"

namespace Roadmoor {

void UILookAtItemDisplay_RotationInputVR::Setup() {
  if (rotatorInputs)
    for (auto& rotator : *rotatorInputs) rotator.Init();
}

void UILookAtItemDisplay_RotationInputVR::CleanUp() {
  if (rotatorInputs)
    for (auto& rotator : *rotatorInputs) rotator.Deinit();
}

engine::Vector3 UILookAtItemDisplay_RotationInputVR::GetRelativeRotationInput() {
  engine::Vector3 input(0.0f);
  if (rotatorInputs)
    for (const auto& rotator : *rotatorInputs)
      if (rotator.isTriggerPressed) input.z += 1.0f;
  return input;
}

void UILookAtItemDisplay_RotationInputVR::Rotate(engine::Node& targetTransform, bool wasRotationStartedThisFrame) {
  const auto* pointer = VR::OXR_CurvedCanvasLaserPointer::lastPrioritizedPointer.Get();
  const engine::Node* hand = pointer ? pointer->node().parent() : nullptr;
  if (!hand) return;
  const engine::Node* space = targetTransform.parent();
  const engine::Vector3 p = space ? space->InverseTransformPoint(hand->position()) : hand->position();
  // A hand at the origin or a first position of zero has no direction to turn from.
  if (!wasRotationStartedThisFrame && glm::length(lastFramePos) > 0.0f && glm::length(p) > 0.0f) {
    const engine::Quaternion q(glm::normalize(lastFramePos), glm::normalize(p));  // the shortest turn
    // Applying q twice gives the doubling: a hand that swings 10 degrees turns the model by 20.
    targetTransform.SetRotation(q * (q * targetTransform.rotation()));
  }
  // Recorded even when no turn was made, which gives the next frame its starting point.
  lastFramePos = p;
}

}  // namespace Roadmoor
