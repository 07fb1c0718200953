/*
 * Turns the component's own enable and disable callbacks into SetActive calls on the listed nodes.
 */
#include "interaction/behaviours/EnableObjects.h"

namespace Roadmoor {

void EnableObjects::Awake() {
  // Only the component's own node goes off here; the listed nodes are untouched.
  if (disableAtCreation) node().SetActive(false);
}

void EnableObjects::OnEnable() {
  if (enableWhenEnabled) SetAll(true);
  if (disableWhenEnabled) SetAll(false);
}

void EnableObjects::OnDisable() {
  if (disableWhenDisabled) SetAll(false);
  if (enableWhenDisabled) SetAll(true);
}

void EnableObjects::SetAll(bool active) {
  for (const auto& object : objectReferences)
    if (object) object->SetActive(active);
}

}  // namespace Roadmoor
