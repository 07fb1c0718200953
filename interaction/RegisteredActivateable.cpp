/*
 * Switches a scene node's active flag and fires an event for each call. Toggling and the save
 * check read the flag from the node itself, not from currentState.
 */
#include "interaction/RegisteredActivateable.h"

namespace Roadmoor {

engine::Node& RegisteredActivateable::target() const {
  if (engine::Node* set = activationTarget.Get()) return *set;
  return node();
}

void RegisteredActivateable::SetActiveState(bool targetState) {
  target().SetActive(targetState);
  currentState = targetState;
  (targetState ? onActivate : onDeactivate).Invoke();
}

void RegisteredActivateable::ToggleActiveState() { SetActiveState(!target().activeSelf()); }

bool RegisteredActivateable::requiresSerialization() const {
  return target().activeSelf() != defaultActiveState;
}

void RegisteredActivateable::OnRegister() {
  if (deactivateAfterRegistration) SetActiveState(false);
  // With ENABLE_DISABLE this runs at every enable, so the default is taken anew.
  defaultActiveState = currentState = target().activeSelf();
}

}  // namespace Roadmoor
