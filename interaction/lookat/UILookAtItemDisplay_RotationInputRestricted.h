#pragma once
// UILookAtItemDisplay_RotationInputRestricted: the left-right navigation input of a flat
// screen (keys, gamepad), read whatever device was used last; it turns about the world up
// axis only.
#include "engine/core/Ref.h"
#include "interaction/lookat/UILookAtRotationInputHandler.h"

namespace Roadmoor {

class InputService;

class UILookAtItemDisplay_RotationInputRestricted : public UILookAtRotationInputHandler {
 public:
  explicit UILookAtItemDisplay_RotationInputRestricted(InputService* service) : inputService(service) {}

  // (x of navigationMove, 0, 0); zero without the service or its actions.
  [[nodiscard]] engine::Vector3 GetRelativeRotationInput() override;

  engine::Ref<InputService> inputService;
};

}  // namespace Roadmoor
