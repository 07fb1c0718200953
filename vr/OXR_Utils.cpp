/*
 * Stateless helpers that relayer node trees, turn scene cameras into head-tracked ones and lead
 * from a pressed UI node to the hand that pressed it. For the last, the result of
 * GetHandPointerForPressedObject can go straight into GetHandGrabberFromPointer, which accepts
 * null. The marker helper leaves its found canvas with the caller.
 */
#include "vr/OXR_Utils.h"

#include "engine/core/Node.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/ui/EventSystem.h"
#include "engine/xr/hands/PlayerController.h"
#include "engine/xr/hands/UIInputModule.h"
#include "engine/xr/TrackedPoseDriver.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "vr/OXR.h"
#include "vr/OXR_CameraOffsetTransform.h"
#include "vr/OXR_InteractableCanvas.h"

namespace Roadmoor::VR {

void OXR_Utils::ForceLayer(engine::Node& sceneNode, int layer, bool includeInactive) {
  if (!includeInactive && !sceneNode.activeInHierarchy()) return;
  sceneNode.SetLayer(layer);
  for (std::size_t i = 0; i < sceneNode.childCount(); ++i) ForceLayer(*sceneNode.GetChild(i), layer, includeInactive);
}

void OXR_Utils::MakeCameraTrackableAtCurrentPosition(engine::Node& cameraTransform) {
  // The driver added at the end doubles as the done mark, so a second call neither builds another
  // offset node nor adds a second driver.
  if (cameraTransform.GetComponent<engine::xr::TrackedPoseDriver>()) return;
  engine::Node* parent = cameraTransform.parent();
  if (!parent || !parent->GetComponent<OXR_CameraOffsetTransform>()) {
    const std::string name = "OXR_CamParent." + cameraTransform.name();
    // A camera without a parent gets its offset node in its own scene; otherwise the node goes
    // under the old parent.
    engine::Node& offset = parent || !cameraTransform.scene() ? engine::Node::Create(name, parent)
                                                              : engine::Node::CreateIn(*cameraTransform.scene(), name);
    offset.AddComponent<OXR_CameraOffsetTransform>();
    // The offset must take the world pose before the camera is moved under it. A camera at (2,
    // 1.6, 0) puts the offset there, and its own zeroed local pose then leaves it at the same
    // spot.
    offset.SetPosition(cameraTransform.position());
    offset.SetRotation(cameraTransform.rotation());
    cameraTransform.SetParent(&offset);
    cameraTransform.SetLocalPosition(engine::Vector3(0.0f));
    cameraTransform.SetLocalRotation(engine::QuaternionIdentity());
  }
  if (auto* postProcessing = cameraTransform.GetComponent<engine::PostProcessLayer>())
    engine::Object::Destroy(postProcessing);
  cameraTransform.AddComponent<engine::xr::TrackedPoseDriver>();
}

void OXR_Utils::MakeCameraTrackableAtCurrentPosition(RegisteredCamera& camera) {
  MakeCameraTrackableAtCurrentPosition(camera.node());
}

bool OXR_Utils::UIInteractableMarkerController_Display(const engine::Component& markerController,
                                                       engine::Ref<OXR_InteractableCanvas>& interactableCanvas,
                                                       const engine::Vector3& worldPosition) {
  if (!OXR::enabled) return false;
  // The caller's reference acts as a cache; while no canvas is found, the search runs again on
  // each call.
  if (!interactableCanvas) interactableCanvas = markerController.node().GetComponentInParent<OXR_InteractableCanvas>();
  if (auto* canvas = interactableCanvas.Get()) canvas->RefreshPosition(worldPosition);
  return true;
}

engine::xr::hands::UIPointer* OXR_Utils::GetHandPointerForPressedObject(const engine::Node* pressedObject) {
  const engine::EventSystem* events = engine::EventSystem::current();
  const auto* module =
      events ? dynamic_cast<const engine::xr::hands::UIInputModule*>(events->currentInputModule()) : nullptr;
  // Without the test for a null node, a pointer that presses nothing would compare equal to it and
  // be returned.
  if (!module || !pressedObject) return nullptr;
  for (const auto& ref : module->pointers)
    if (engine::xr::hands::UIPointer* pointer = ref.Get(); pointer && pointer->pointerEvent.pointerPress.Get() == pressedObject)
      return pointer;
  return nullptr;
}

engine::xr::hands::HandGrabber* OXR_Utils::GetHandGrabberFromPointer(const engine::xr::hands::UIPointer* uiPointer) {
  const engine::xr::hands::PlayerController* player = engine::xr::hands::PlayerController::Instance();
  if (!uiPointer || !player) return nullptr;
  switch (uiPointer->handSide) {
    case engine::xr::hands::HandSide::Left:
      return player->leftHandGrabber.Get();
    case engine::xr::hands::HandSide::Right:
      return player->rightHandGrabber.Get();
  }
  // Reached when handSide is neither Left nor Right.
  return nullptr;
}

}  // namespace Roadmoor::VR
