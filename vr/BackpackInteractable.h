#pragma once
// BackpackInteractable: the click reaction of the interactable that opens the inventory,
// added by that RegisteredInteractable at its creation. It listens to the interactable on
// its own node from its creation hook on: a click, flat or in VR, opens the inventory screen
// when the interactable's canOpenInventory holds.
// HandleOnClickWithOXRContext stores the item held by the clicking hand in the rig's
// backpack instead; nothing in the game calls it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {
class InteractionContext;
class OXRInteractionContext;
class RegisteredInteractable;
}  // namespace Roadmoor

namespace Roadmoor::VR {

class BackpackInteractable : public engine::Component {
 public:
  void HandleOnClickedWithContext(InteractionContext& context);
  // False without a context, a hands player, the pointer's hand grabber or an item of the
  // kind Item in that hand; otherwise the hand lets go, the item goes into the backpack.
  bool HandleOnClickWithOXRContext(const OXRInteractionContext* context);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<RegisteredInteractable> interactable_;
};

}  // namespace Roadmoor::VR
