/*
 * Places the car's body on one axle and turns the steering wheel to match the bend. An update
 * reads both axle positions afresh from the spline controller, so the axles must have moved first.
 * Initialisation saves the wheel's rest rotation and then runs the first placement, and later
 * turns are built on that saved rotation.
 */
#include "ride/CarModelController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "ride/CarSplineController.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor::Car {

namespace {

// The shortest turn between two horizontal directions is about the vertical axis, so its
// yaw is the difference of their headings (0 degrees along +z, 90 along +x).
float SteeringAngle(engine::Vector3 axle, engine::Vector3 rearForward) {
  // Height is dropped so that a slope does not count as steering; a direction left with no
  // horizontal length has no heading and gives 0.
  axle.y = rearForward.y = 0.0f;
  if (glm::length(axle) < 1e-6f || glm::length(rearForward) < 1e-6f) return 0.0f;
  float angle = glm::degrees(std::atan2(rearForward.x, rearForward.z) - std::atan2(axle.x, axle.z));
  // Headings of 170 and -170 differ by 340, which the last line brings to the short turn of -20; a
  // difference of -340 becomes 20 by adding 360. Exactly 180 becomes -180.
  angle = std::fmod(angle, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle >= 180.0f ? angle - 360.0f : angle;
}

// Puts the node at `at` facing `target`, upright; a target straight above, below or at `at`
// leaves its rotation.
void PlaceLookingAt(engine::Node& node, const engine::Vector3& at, const engine::Vector3& target) {
  node.SetPosition(at);
  const engine::Vector3 way = target - at;
  const engine::Vector3 up(0.0f, 1.0f, 0.0f);
  if (glm::length(glm::cross(way, up)) > 1e-6f) node.SetRotation(glm::quatLookAtLH(glm::normalize(way), up));
}

}  // namespace

void CarModelController::InitSubController() {
  if (engine::Node* wheel = _steeringWheel.Get()) _steeringWheelBaseRotation = wheel->localRotation();
  if (!_carModel) {
    const RegisteredCarController* car = MasterController();
    engine::Log::Error("[CAR] Car <i>'" + (car ? car->node().name() : node().name()) +
                           "'</i> has no body to place; only its steering wheel turns",
                       this);
  }
  // Must follow the capture of the base rotation, which the update multiplies into the wheel. The
  // placement ignores the step length, so 0 will do.
  UpdateSubController(0.0f);
}

void CarModelController::UpdateSubController(float /*deltaTime*/) {
  const RegisteredCarController* car = MasterController();
  const CarSplineController* spline = car ? car->SplineController() : nullptr;
  const CarConfig* config = Config();
  if (!spline || !config) return;
  const engine::Vector3 front = spline->FrontPosition();
  const engine::Vector3 rear = spline->RearPosition();
  if (engine::Node* body = _carModel.Get()) {
    const bool frontToRear = config->lootAtDirection == LookAtDirection::FrontToRear;
    // With the front axle at z 3.5 and the rear at z 0, FrontToRear puts the body at z 3.5 looking
    // towards -z.
    PlaceLookingAt(*body, frontToRear ? front : rear, frontToRear ? rear : front);
  }
  if (engine::Node* wheel = _steeringWheel.Get()) {
    const float turn =
        -(SteeringAngle(front - rear, spline->RearForward()) * config->steeringWheelSensitivity);
    const engine::Vector3 axis = config->steeringWheelRotationAxis;
    // Without an axis the wheel keeps its base rotation.
    const engine::Quaternion local = glm::length(axis) > 0.0f
                                         ? glm::angleAxis(glm::radians(turn), glm::normalize(axis))
                                         : engine::QuaternionIdentity();
    // Built from the base rotation each time, so turns do not add up from step to step. With the
    // base on the left, the axis is taken in the wheel's own rest frame. An angle of 10 with
    // sensitivity 2 turns it by -20 degrees.
    wheel->SetLocalRotation(_steeringWheelBaseRotation * local);
  }
}

void CarModelController::Describe(engine::TypeBuilder<CarModelController>& t) {
  t.Field("_carModel", &CarModelController::_carModel)
      .Field("_steeringWheel", &CarModelController::_steeringWheel)
      .Field("_leftFrontWheel", &CarModelController::_leftFrontWheel)
      .Field("_rightFrontWheel", &CarModelController::_rightFrontWheel)
      .Field("_leftRearWheel", &CarModelController::_leftRearWheel)
      .Field("_rightRearWheel", &CarModelController::_rightRearWheel)
      .Field("carRigAnimationVR", &CarModelController::carRigAnimationVR);
}

}  // namespace Roadmoor::Car
