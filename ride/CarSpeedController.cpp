#include "ride/CarSpeedController.h"

#include "vr/OXR.h"

namespace Roadmoor::Car {

void CarSpeedController::InitSubController() {
  if (const CarConfig* config = Config()) configBaseSpeed = VR::OXR::enabled ? config->baseSpeedVR : config->baseSpeed;
}

float CarSpeedController::GetSpeedValue(const SpeedValue& value) const {
  switch (value.type) {
    case SpeedValueType::Absolute:
      return value.speed;
    case SpeedValueType::Relative:
      return _currentSpeed + value.speed;
    case SpeedValueType::AbsoluteMultiplier:
      return configBaseSpeed * value.speed;
    case SpeedValueType::RelativeMultiplier:
      return _currentSpeed + configBaseSpeed * value.speed;
  }
  return 0.0f;
}

void CarSpeedController::EndSpeedChange(bool applyTargetSpeed) {
  if (applyTargetSpeed && _mode != SpeedChangeMode::None) _currentSpeed = _toSpeed;
  _mode = SpeedChangeMode::None;
}

}  // namespace Roadmoor::Car
