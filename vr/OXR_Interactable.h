#pragma once
// OXR_Interactable: the VR proxy of an interactable, hit by the pointer's physics ray (its
// marker's canvas then does not answer the pointers). Interactable defaults to the first one on
// its node or above.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "vr/IPhysicsInteractable.h"

namespace Roadmoor {
class RegisteredInteractable;
}

namespace Roadmoor::VR {

class OXR_Interactable : public engine::Component, public IPhysicsInteractable {
 public:
  engine::Ref<RegisteredInteractable> Interactable;

  // Clicks it when it is interactable.
  void OnInteract() override;
  void OnHoverEnter() override;
  void OnHoverExit() override;

  static void Describe(engine::TypeBuilder<OXR_Interactable>& t);

 protected:
  void Awake() override;
};

}  // namespace Roadmoor::VR
