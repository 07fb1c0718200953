#pragma once
// CarSoundController: the car's engine-sound sub-controller. This least form plays nothing.
#include "ride/CarConfig.h"
#include "ride/SubController.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class CarSoundController : public SubController<CarConfig, RegisteredCarController> {
 public:
  void InitSubController() override {}
};

}  // namespace Roadmoor::Car
