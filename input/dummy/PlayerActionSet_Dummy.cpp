/*
 * Switches an action through the DummyAction base its kinds share; IPlayerAction is a virtual
 * base, so static_cast couldn't go down to it.
 */
#include "input/dummy/PlayerActionSet_Dummy.h"

#include "input/NotSupportedException.h"
#include "input/dummy/DummyAction.h"

namespace Roadmoor {

void PlayerActionSet_Dummy::EnablePlayerAction(IPlayerAction* playerAction, bool state) {
  auto* own = dynamic_cast<DummyAction*>(playerAction);
  if (!own)
    throw NotSupportedException(
        "PlayerActionSet_Dummy.EnablePlayerAction: not an action of the dummy back-end");
  own->SetIsEnabled(state);
}

}  // namespace Roadmoor
