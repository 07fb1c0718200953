#pragma once
// BackpackInteractable: the click reaction of the interactable that opens the inventory,
// added by that RegisteredInteractable at its creation. It listens to the interactable on
// its own node from its creation hook on: a flat-screen click opens the inventory screen
// when the interactable's canOpenInventory holds.
// What it cannot do yet: in VR store the item held by the clicking hand (no hands exist).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {
class InteractionContext;
class RegisteredInteractable;
}  // namespace Roadmoor

namespace Roadmoor::VR {

class BackpackInteractable : public engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClicked(InteractionContext& context);

  engine::Ref<RegisteredInteractable> interactable_;
};

}  // namespace Roadmoor::VR
