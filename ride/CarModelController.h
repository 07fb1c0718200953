#pragma once
// CarModelController: the car's body sub-controller. This least form places nothing: the body stays where the
// scene puts it.
#include "ride/CarConfig.h"
#include "ride/SubController.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class CarModelController : public SubController<CarConfig, RegisteredCarController> {
 public:
  void InitSubController() override {}
};

}  // namespace Roadmoor::Car
