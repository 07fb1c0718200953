/*
 * Keeps one hovered interactable and moves it along with the ray. SetRayAndButton only stores
 * input; OnUpdate acts on it, first using the interactable hovered so far, then casting the stored
 * ray to choose the next. SetInteractable sends the exit and enter calls of a change.
 */
#include "vr/InteractablesRayInteractionHandler.h"

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"

namespace Roadmoor::VR {

namespace {
bool InteractablesPointerOverUI() {
  const engine::EventSystem* events = engine::EventSystem::current();
  // Without a current event system the pointer counts as not over the interface.
  return events && events->IsPointerOverGameObject();
}
}  // namespace

IPhysicsInteractable* InteractablesRayInteractionHandler::hoveringInteractable() const {
  return dynamic_cast<IPhysicsInteractable*>(hovering_.Get());
}

void InteractablesRayInteractionHandler::SetRayAndButton(const engine::Ray& newRay, bool newButtonActive) {
  ray = newRay;
  // True only when this call takes the button from held to not held; holding it or leaving it up
  // gives false.
  buttonReleased = buttonActive && !newButtonActive;
  buttonActive = newButtonActive;
}

void InteractablesRayInteractionHandler::OnUpdate() {
  // Consumed here, so a second OnUpdate before the next SetRayAndButton (the handler listed
  // by both pointers, or fed by a pointer that lost priority) cannot use the release again.
  const bool released = buttonReleased;
  buttonReleased = false;
  if (released) {
    // The release goes to the interactable found by the previous OnUpdate, because the new ray is
    // cast only afterwards.
    if (IPhysicsInteractable* hovered = hoveringInteractable(); hovered && !InteractablesPointerOverUI())
      hovered->OnInteract();
  }
  UpdateHoveredInteractable();
}

void InteractablesRayInteractionHandler::UpdateHoveredInteractable() {
  SetInteractable(InteractablesPointerOverUI() ? nullptr : RaycastInteractable(ray, physicsInteractablesLayerMask));
}

IPhysicsInteractable* InteractablesRayInteractionHandler::RaycastInteractable(const engine::Ray& ray, int layerMask) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, std::numeric_limits<float>::infinity(), layerMask))
    return nullptr;
  if (auto* onCollider = hit.collider->node().GetComponent<IPhysicsInteractable>()) return onCollider;
  // Lets a compound object carry the interactable on its body's node while child nodes hold the
  // colliders.
  const engine::Rigidbody* body = hit.collider->attachedRigidbody();
  return body ? body->node().GetComponent<IPhysicsInteractable>() : nullptr;
}

void InteractablesRayInteractionHandler::SetInteractable(IPhysicsInteractable* interactable) {
  IPhysicsInteractable* hovered = hoveringInteractable();
  if (interactable == hovered) return;
  // Cleared before the callbacks, so code called from OnHoverExit or OnHoverEnter finds nothing
  // hovered and cannot trigger a second exit for the old one.
  hovering_ = nullptr;
  if (hovered) hovered->OnHoverExit();
  if (interactable) interactable->OnHoverEnter();
  hovering_ = dynamic_cast<engine::Component*>(interactable);
}

// Forgets the hovered one without calling OnHoverExit; if the ray still meets it, the next hover
// update calls OnHoverEnter again.
void InteractablesRayInteractionHandler::Reset() { hovering_ = nullptr; }

void InteractablesRayInteractionHandler::Describe(engine::TypeBuilder<InteractablesRayInteractionHandler>& t) {
  t.Base<RayInteractionHandlerBase>().Field("physicsInteractablesLayerMask", &InteractablesRayInteractionHandler::physicsInteractablesLayerMask, ~0);
}

}  // namespace Roadmoor::VR
