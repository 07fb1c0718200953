#pragma once
// UILookAtItemDisplay_RotationInputNormal: the pointer drag of a flat screen. It reads the
// look-at rotation only while the mouse or touch was used last, and then only while the
// rotation button is held, unless that button has no binding at all.
#include "engine/core/Ref.h"
#include "interaction/lookat/UILookAtRotationInputHandler.h"

namespace Roadmoor {

class InputService;

class UILookAtItemDisplay_RotationInputNormal : public UILookAtRotationInputHandler {
 public:
  explicit UILookAtItemDisplay_RotationInputNormal(InputService* service) : inputService(service) {}

  // (x, y, 0) of lookAtRotate, or zero; zero without the service or its actions.
  [[nodiscard]] engine::Vector3 GetRelativeRotationInput() override;

  engine::Ref<InputService> inputService;
};

}  // namespace Roadmoor
