#pragma once
// InteractionContext: who clicked what. HandleClick sets `interactable` to the clicked
// object; the virtual-reality layer passes a derived context that adds its hand pointer.
#include "engine/core/Ref.h"

namespace Roadmoor {

class RegisteredInteractable;

class InteractionContext {
 public:
  virtual ~InteractionContext() = default;

  engine::Ref<RegisteredInteractable> interactable;
};

}  // namespace Roadmoor
