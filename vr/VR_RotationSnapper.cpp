/*
 * Either stick's event ends in RotatePlayer, where one isRotating flag gates both sticks. A push
 * that gets through claims the flag, starts the routine that later frees it, and turns the camera
 * offset by an angle already trimmed to the turn limits. Start subscribes to the actions and
 * OnDestroy unsubscribes from the same stored ones.
 */
#include "vr/VR_RotationSnapper.h"

#include <cmath>

#include "engine/core/Node.h"
#include "vr/OXR_CameraOffsetTransform.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

void VR_RotationSnapper::Start() {
  for (auto [reference, action] :
       {std::pair{&inputActionLeft, &left_}, std::pair{&inputActionRight, &right_}}) {
    *action = *reference ? (*reference)->action() : nullptr;
    if (*action) (*action)->performed += {this, &VR_RotationSnapper::OnActionPerformed};
  }
}

void VR_RotationSnapper::OnDestroy() {
  for (auto* action : {&left_, &right_})
    if (*action) (*action)->performed -= {this, &VR_RotationSnapper::OnActionPerformed};
}

void VR_RotationSnapper::OnActionPerformed(const engine::actions::InputAction::CallbackContext& context) {
  if (context.action) RotatePlayer(context.action->ReadValueVector2());
}

void VR_RotationSnapper::RotatePlayer(engine::Vector2 input) {
  // Only the sideways axis counts, and exactly 0.7 is still too little. Pushes during the cooldown
  // are dropped, not queued.
  if (std::abs(input.x) <= STICK_THRESHOLD || isRotating) return;
  isRotating = true;
  StartRoutine(CanRotateAfter(rotationCooldown));
  SnapRotatePlayer(input);
}

engine::Routine VR_RotationSnapper::CanRotateAfter(float time) {
  co_await engine::WaitSeconds(time);
  isRotating = false;
}

void VR_RotationSnapper::SnapRotatePlayer(engine::Vector2 input) {
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  const engine::Camera* camera = rig ? rig->currentCamera() : nullptr;
  auto* offset = camera ? camera->node().GetComponentInParent<VR::OXR_CameraOffsetTransform>() : nullptr;
  if (offset) offset->Rotate(CalculateAngleToRotate(*offset, GetDirectionToRotate(input)));
}

int VR_RotationSnapper::GetDirectionToRotate(engine::Vector2 input) {
  return input.x > 0.0f ? 1 : input.x < 0.0f ? -1 : 0;
}

float VR_RotationSnapper::CalculateAngleToRotate(const VR::OXR_CameraOffsetTransform& cameraOffset,
                                                 int direction) const {
  float angle = cameraOffset.offsetAngle;
  while (angle < 0.0f) angle += 360.0f;
  while (angle > 360.0f) angle -= 360.0f;
  const float step = static_cast<float>(direction * rotationAngle);
  const float leftLimit = 360.0f - static_cast<float>(maxLeftTurnAngle);
  const float target = angle + step;
  // The sector between the limits is closed, 85 to 215 by default, and a turn ending in it is cut
  // to stop one degree short. From 60, a right step of 30 would reach 90, so 24 is returned,
  // aiming at 84; from 84 the next one returns 0.
  if (target > static_cast<float>(maxRightTurnAngle) && target < leftLimit) {
    if (direction > 0) return static_cast<float>(maxRightTurnAngle) - angle - 1.0f;
    if (direction < 0) return leftLimit - angle + 1.0f;
  }
  return step;
}

}  // namespace Roadmoor
