#pragma once
// CarSpeedController: the car's speed sub-controller. This least form changes nothing: the followers keep the
// speed the scene gives them.
#include "ride/CarConfig.h"
#include "ride/SubController.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class CarSpeedController : public SubController<CarConfig, RegisteredCarController> {
 public:
  void InitSubController() override {}
};

}  // namespace Roadmoor::Car
