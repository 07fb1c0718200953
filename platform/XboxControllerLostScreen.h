#pragma once
// XboxControllerLostScreen: the console's controller-lost screen. It holds the console
// service, the input service and the input mode to come back to; without a console it does
// nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "input/GameInputMode.h"

namespace Roadmoor {

class InputService;
class XboxService;

class XboxControllerLostScreen : public engine::Component {
 public:
  engine::Ref<XboxService> xboxService;
  engine::Ref<InputService> inputService;
  GameInputMode storedInputMode = GameInputMode::Menu;
};

}  // namespace Roadmoor
