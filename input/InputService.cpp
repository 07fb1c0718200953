#include "input/InputService.h"

#include "input/RoadmoorPlayerActions.h"

namespace Roadmoor {

RoadmoorPlayerActions* InputService::PlayerActions() const { return playerActions.Get(); }

void InputService::SetPlayerActions(RoadmoorPlayerActions* actions) { playerActions = actions; }

}  // namespace Roadmoor
