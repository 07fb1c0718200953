/*
 * Follows the wrapped map's trigger notification to remember what kind of device last drove the
 * set, and switches the map's actions on or off singly or together. Init adds the listener and
 * Deinit, which the destructor also runs, removes it, so the map never calls a destroyed set.
 * Without a map these calls do nothing.
 */
#include "input/engine/PlayerActionSet_Engine.h"

#include "input/NotSupportedException.h"
#include "input/engine/InputMiddleware_Engine.h"
#include "input/engine/PlayerAction_Engine.h"

namespace Roadmoor {

using Callback = engine::actions::InputAction::Callback;

void PlayerActionSet_Engine::Init() {
  if (wrappedActionMap)
    wrappedActionMap->actionTriggered +=
        Callback::Listener(this, &PlayerActionSet_Engine::OnEngineActionTriggered);
}

void PlayerActionSet_Engine::Deinit() {
  if (wrappedActionMap)
    wrappedActionMap->actionTriggered -=
        Callback::Listener(this, &PlayerActionSet_Engine::OnEngineActionTriggered);
}

void PlayerActionSet_Engine::EnablePlayerAction(IPlayerAction* playerAction, bool state) {
  if (!playerAction) throw NotSupportedException("PlayerActionSet_Engine.EnablePlayerAction: no action");
  // IPlayerAction is a virtual base of the wrapper, so only a dynamic_cast can go down to it.
  auto& action = dynamic_cast<PlayerAction_Engine&>(*playerAction);
  if (!action.wrappedInputAction) return;
  if (state)
    action.wrappedInputAction->Enable();
  else
    action.wrappedInputAction->Disable();
}

void PlayerActionSet_Engine::EnableAllPlayerActions(bool state) {
  if (!wrappedActionMap) return;
  for (const auto& action : wrappedActionMap->actions()) {
    if (state)
      action->Enable();
    else
      action->Disable();
  }
}

void PlayerActionSet_Engine::OnEngineActionTriggered(
    const engine::actions::InputAction::CallbackContext& context) {
  InputMiddleware_Engine* layer = InputMiddleware_Engine::Instance.Get();
  const auto row =
      layer ? layer->GetDeviceMetaData(context.control.device) : InputMiddleware_Engine::DeviceMetaData{};
  // Both fields are overwritten on each trigger, so a device without a row turns them back to
  // Unknown.
  lastDeviceClass = row.deviceClass;
  lastDeviceStyle = row.deviceStyle;
}

}  // namespace Roadmoor
