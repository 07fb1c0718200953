#pragma once
// OXR_InteractableCanvas: the world-space canvas of one interactable's marker in the headset.
// The marker is placed where the object lies as seen from the scene camera, carried to the
// same place relative to the rig's UI camera (at most the rig's maxUICanvasDistance away),
// turned to face that camera and scaled with its distance, so it keeps its apparent size.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Roadmoor {
class RegisteredInteractable;
}

namespace Roadmoor::VR {

class OXR_InteractableCanvas : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvasRef;

  // The canvas answers the pointers unless the interactable has its own VR proxy
  // (OXR_Interactable) on its node or below: that one is hit by the physics ray instead.
  void Init(RegisteredInteractable& interactable);
  // Without a rig the marker stands at the world position itself.
  void RefreshPosition(const engine::Vector3& worldPosition);
  // The canvas is drawn for the UI camera.
  void RefreshCamera();
  // Nothing without a UI camera.
  void RefreshOrientation();

  // Both the rig's staticUICamera; null without a rig.
  [[nodiscard]] engine::Camera* worldCamera() const;
  [[nodiscard]] engine::Camera* uiCamera() const { return worldCamera(); }
  [[nodiscard]] RegisteredInteractable* Interactable() const;

 private:
  engine::Ref<RegisteredInteractable> interactable_;
};

}  // namespace Roadmoor::VR
