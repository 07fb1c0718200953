#pragma once
// VR_RotationSnapper: turns the view in steps with either thumb stick (a push past 0.7), one
// step per cooldown, within limits that keep the yaw towards the front of the car. It turns
// the camera-offset parent of whichever camera the rig currently renders with.
#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/data/Reflection.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/actions/InputActionReference.h"

namespace Roadmoor::VR {
class OXR_CameraOffsetTransform;
}

namespace Roadmoor {

class VR_RotationSnapper : public engine::Component {
 public:
  static constexpr float STICK_THRESHOLD = 0.7f;

  int rotationAngle = 30;
  float rotationCooldown = 0.5f;
  int maxRightTurnAngle = 85;
  int maxLeftTurnAngle = 145;
  std::shared_ptr<engine::actions::InputActionReference> inputActionLeft;
  std::shared_ptr<engine::actions::InputActionReference> inputActionRight;
  bool isRotating = false;

  [[nodiscard]] int RotationAngle() const { return rotationAngle; }
  void RotationAngle(int value) { rotationAngle = std::clamp(value, 15, 45); }
  [[nodiscard]] int MaxRightTurnAngle() const { return maxRightTurnAngle; }
  void MaxRightTurnAngle(int value) { maxRightTurnAngle = std::clamp(value, 0, 180); }
  // The left limit as a 0..360 yaw.
  [[nodiscard]] int MaxLeftTurnAngle() const { return 360 - maxLeftTurnAngle; }
  void MaxLeftTurnAngle(int value) { maxLeftTurnAngle = std::clamp(value, 0, 180); }

  void RotatePlayer(engine::Vector2 input);
  void SnapRotatePlayer(engine::Vector2 input);
  [[nodiscard]] static int GetDirectionToRotate(engine::Vector2 input);
  // The step that keeps the offset out of the sector behind the player.
  [[nodiscard]] float CalculateAngleToRotate(const VR::OXR_CameraOffsetTransform& cameraOffset,
                                             int direction) const;

  static void Describe(engine::TypeBuilder<VR_RotationSnapper>& t) {
    t.Field("rotationAngle", &VR_RotationSnapper::rotationAngle, 30)
        .Field("rotationCooldown", &VR_RotationSnapper::rotationCooldown, 0.5f)
        .Field("maxRightTurnAngle", &VR_RotationSnapper::maxRightTurnAngle, 85)
        .Field("maxLeftTurnAngle", &VR_RotationSnapper::maxLeftTurnAngle, 145)
        .Field("inputActionLeft", &VR_RotationSnapper::inputActionLeft)
        .Field("inputActionRight", &VR_RotationSnapper::inputActionRight);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnActionPerformed(const engine::actions::InputAction::CallbackContext& context);
  engine::Routine CanRotateAfter(float time);

  std::shared_ptr<engine::actions::InputAction> left_;
  std::shared_ptr<engine::actions::InputAction> right_;
};

}  // namespace Roadmoor
