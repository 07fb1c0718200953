/*
 * Passes an item's show and hide requests on to the current VR_LookDirectionFollower, if there is
 * one.
 */
#include "vr/VR_LookAtIndicatorActivator.h"

#include "vr/VR_ItemPositionReseter.h"
#include "vr/VR_LookDirectionFollower.h"

namespace Roadmoor {

void VR_LookAtIndicatorActivator::Awake() { itemPositioner = GetComponent<VR_ItemPositionReseter>(); }

// False without a reseter too, so both calls below then do nothing; storing the item closes the
// gate for hiding as well as showing.
bool VR_LookAtIndicatorActivator::NeverStored() const {
  const VR_ItemPositionReseter* positioner = itemPositioner.Get();
  return positioner && !positioner->WasStored();
}

void VR_LookAtIndicatorActivator::ActivateIndicator(engine::Node* target) {
  if (auto* follower = VR_LookDirectionFollower::staticInstance.Get(); follower && NeverStored())
    follower->ActivateIndicator(target);
}

void VR_LookAtIndicatorActivator::DeactivateIndicator() {
  if (auto* follower = VR_LookDirectionFollower::staticInstance.Get(); follower && NeverStored())
    follower->DeactivateIndicator();
}

}  // namespace Roadmoor
