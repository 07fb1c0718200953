#pragma once
// OXR_Interactable: the VR proxy of an interactable, hit by the pointer's physics ray (its
// marker's canvas then does not answer the pointers). Interactable defaults to the first one on
// its node or above. Its own collider is on exactly while the interactable's own flag is,
// followed while the proxy is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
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
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MirrorInteractable(bool isInteractable);

  engine::Ref<engine::Collider> collider_;
  // The interactable listened to, so OnDisable leaves the one OnEnable joined.
  engine::Ref<RegisteredInteractable> listened_;
};

}  // namespace Roadmoor::VR
