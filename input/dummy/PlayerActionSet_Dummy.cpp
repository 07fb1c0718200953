#include "input/dummy/PlayerActionSet_Dummy.h"

#include "input/NotSupportedException.h"
#include "input/dummy/PlayerActionOneAxis_Dummy.h"
#include "input/dummy/PlayerActionTwoAxis_Dummy.h"
#include "input/dummy/PlayerAction_Dummy.h"

namespace Roadmoor {

void PlayerActionSet_Dummy::EnablePlayerAction(IPlayerAction* playerAction, bool state) {
  if (auto* button = dynamic_cast<PlayerAction_Dummy*>(playerAction))
    button->SetIsEnabled(state);
  else if (auto* oneAxis = dynamic_cast<PlayerActionOneAxis_Dummy*>(playerAction))
    oneAxis->SetIsEnabled(state);
  else if (auto* twoAxis = dynamic_cast<PlayerActionTwoAxis_Dummy*>(playerAction))
    twoAxis->SetIsEnabled(state);
  else
    throw NotSupportedException(
        "PlayerActionSet_Dummy.EnablePlayerAction: not an action of the dummy back-end");
}

}  // namespace Roadmoor
