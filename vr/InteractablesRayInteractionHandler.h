#pragma once
// InteractablesRayInteractionHandler: hovers and uses the physical interactables
// (IPhysicsInteractable) the pointer's ray meets on the layers of
// physicsInteractablesLayerMask. OnUpdate first uses the hovered one when the button was
// released since the last OnUpdate, then hovers what the stored ray meets now; both are off
// while the event system's pointer is over the user interface (a click through a menu reaches
// nothing behind it). A release is used once, however many pointers list the handler.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "vr/IPhysicsInteractable.h"
#include "vr/RayInteractionHandlerBase.h"

namespace Roadmoor::VR {

class InteractablesRayInteractionHandler : public RayInteractionHandlerBase {
 public:
  int physicsInteractablesLayerMask = ~0;
  engine::Ray ray;
  bool buttonActive = false;
  bool buttonReleased = false;

  // None once the hovered one's component is destroyed.
  [[nodiscard]] IPhysicsInteractable* hoveringInteractable() const;

  void OnUpdate() override;
  void Reset() override;
  void SetRayAndButton(const engine::Ray& ray, bool buttonActive) override;

  // The interactable the ray meets first (no length limit): the one on the hit collider's
  // node, else the one on its rigid body's node; none without a hit.
  static IPhysicsInteractable* RaycastInteractable(const engine::Ray& ray, int layerMask);
  void SetInteractable(IPhysicsInteractable* interactable);
  void UpdateHoveredInteractable();

  static void Describe(engine::TypeBuilder<InteractablesRayInteractionHandler>& t);

 private:
  // The hovered interactable is a component (IPhysicsInteractable is only implemented by
  // components), held by reference so that its destruction reads as absent.
  engine::Ref<engine::Component> hovering_;
};

}  // namespace Roadmoor::VR
