/*
 * Places a marker canvas relative to the rig's UI camera, then turns and scales it. Init stores
 * the interactable and decides whether the canvas takes raycasts; RefreshPosition moves the node
 * and then runs the camera and orientation updates. The camera is looked up through the static rig
 * on each call, so a changed rig is picked up at the next refresh.
 */
#include "vr/OXR_InteractableCanvas.h"

#include <cmath>

#include "interaction/RegisteredInteractable.h"
#include "vr/OXR_Canvas.h"
#include "vr/OXR_Interactable.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor::VR {

void OXR_InteractableCanvas::Init(RegisteredInteractable& interactable) {
  interactable_ = &interactable;
  const bool raycastable = !interactable.node().GetComponentInChildren<OXR_Interactable>(true);
  if (engine::Canvas* canvas = canvasRef.Get()) OXR_Canvas::SetupCanvas(*canvas, raycastable);
}

RegisteredInteractable* OXR_InteractableCanvas::Interactable() const { return interactable_.Get(); }

engine::Camera* OXR_InteractableCanvas::worldCamera() const {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  return rig ? rig->staticUICamera.Get() : nullptr;
}

void OXR_InteractableCanvas::RefreshPosition(const engine::Vector3& worldPosition) {
  const OXR_Rig* rig = OXR_Rig::staticRig.Get();
  // The position is set first because the turn and the scale are worked out from it.
  node().SetPosition(rig ? rig->TransformPosition(worldPosition, true) : worldPosition);
  RefreshCamera();
  RefreshOrientation();
}

void OXR_InteractableCanvas::RefreshCamera() {
  if (engine::Canvas* canvas = canvasRef.Get()) canvas->worldCamera = uiCamera();
}

void OXR_InteractableCanvas::RefreshOrientation() {
  const engine::Camera* camera = uiCamera();
  if (!camera) return;
  engine::Node& self = node();
  const engine::Node& cameraNode = camera->node();
  self.LookAt(cameraNode.position());
  // Looking at the camera points the canvas's back at it: its front must face the camera.
  self.SetRotation(self.rotation() * glm::angleAxis(glm::pi<float>(), engine::Vector3(0, 1, 0)));
  // This is depth along the view direction, not straight-line distance: with forward (0, 0, 1), a
  // marker offset by (3, 0, 4) is 5 away but gets scale 4. fabs keeps the scale from going
  // negative behind the camera.
  const float distance = std::fabs(glm::dot(self.position() - cameraNode.position(), cameraNode.forward()));
  self.SetLocalScale(engine::Vector3(distance));
}

}  // namespace Roadmoor::VR
