#pragma once
// CarSpeedController: the car's speed sub-controller. This least form keeps the current
// speed and resolves speed requests, but begins no change and writes no speed to the
// followers: they keep the speed the scene gives them.
#include "ride/CarConfig.h"
#include "ride/SpeedValue.h"
#include "ride/SubController.h"

namespace Roadmoor::Car {

class RegisteredCarController;

class CarSpeedController : public SubController<CarConfig, RegisteredCarController> {
 public:
  enum class SpeedChangeMode { None = 0, ChangeOverTime = 1, ChangeOverDistanceToMarker = 2, ChangeOverDistanceValue = 3 };

  void InitSubController() override;

  // World units per second, before the road surface's factor.
  [[nodiscard]] float CurrentSpeed() const { return _currentSpeed; }
  void SetCurrentSpeed(float speed) { _currentSpeed = speed; }
  [[nodiscard]] SpeedChangeMode Mode() const { return _mode; }
  [[nodiscard]] float ToSpeed() const { return _toSpeed; }

  // Absolute: speed; Relative: current + speed; AbsoluteMultiplier: base x speed;
  // RelativeMultiplier: current + base x speed.
  [[nodiscard]] float GetSpeedValue(const SpeedValue& value) const;
  // Ends the running change, taking on its target speed when asked.
  void EndSpeedChange(bool applyTargetSpeed);

 private:
  SpeedChangeMode _mode = SpeedChangeMode::None;
  float _currentSpeed = 0.0f;
  float _toSpeed = 0.0f;
  float configBaseSpeed = 0.0f;
};

}  // namespace Roadmoor::Car
