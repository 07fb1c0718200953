#pragma once
// CarModelController: the car's body sub-controller, stepped after the axles have moved. It
// puts the body on one axle looking at the other (the configured direction) and turns the
// steering wheel, from the base rotation it had at initialisation, about its configured
// local axis by minus the steering angle times the sensitivity. The steering angle is the
// yaw in degrees, in [-180, 180), from the horizontal line rear axle -> front axle to the
// rear axle's horizontal heading: 0 on a straight road.
// Initialisation takes the wheel's base rotation and places everything once. Without a body
// it logs one error naming the car and places only the wheel.
#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "framework/references/TypeSpecificFindableReference.h"
#include "ride/CarConfig.h"
#include "ride/SubController.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class CarModelController : public SubController<CarConfig, RegisteredCarController> {
 public:
  void InitSubController() override;
  void UpdateSubController(float deltaTime) override;

  static void Describe(engine::TypeBuilder<CarModelController>& t);

  // Set in the editor. The body; the world-centre setup puts its proxy here.
  engine::Ref<engine::Node> _carModel;
  engine::Ref<engine::Node> _steeringWheel;
  // Kept for the scene; the wheels and the VR rig animation stay as the scene sets them.
  engine::Ref<engine::Node> _leftFrontWheel;
  engine::Ref<engine::Node> _rightFrontWheel;
  engine::Ref<engine::Node> _leftRearWheel;
  engine::Ref<engine::Node> _rightRearWheel;
  engine::Ref<engine::Animation> carRigAnimationVR;

 private:
  engine::Quaternion _steeringWheelBaseRotation = engine::QuaternionIdentity();
};

// The first CarModelController of the loaded scenes.
class CarModelControllerHierarchyReference
    : public Cindervale::Utility::TypeSpecificFindableReference<CarModelController> {};

}  // namespace Roadmoor::Car
