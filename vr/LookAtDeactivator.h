#pragma once
// LookAtDeactivator: takes the inspection screen away from an interactable for good.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class RegisteredInteractable;

class LookAtDeactivator : public engine::Component {
 public:
  engine::Ref<RegisteredInteractable> interactable;

  // Its look-at mode becomes Never; nothing without an interactable.
  void DisableLookAtCapabilities();
};

}  // namespace Roadmoor
