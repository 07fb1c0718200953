/*
 * Overwrites the mode without keeping the earlier one, so nothing here can restore it.
 */
#include "vr/LookAtDeactivator.h"

#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

void LookAtDeactivator::DisableLookAtCapabilities() {
  if (auto* target = interactable.Get()) target->_lookAtMode = RegisteredInteractable::LookAtMode::Never;
}

}  // namespace Roadmoor
