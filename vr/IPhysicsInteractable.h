#pragma once
// IPhysicsInteractable: what the VR pointer hovers and uses in the scene, found on the
// collider's node it points at.
namespace Roadmoor::VR {

class IPhysicsInteractable {
 public:
  virtual ~IPhysicsInteractable() = default;
  virtual void OnInteract() = 0;
  virtual void OnHoverEnter() = 0;
  virtual void OnHoverExit() = 0;
};

}  // namespace Roadmoor::VR
