#pragma once
// OXR_Utils: helpers for scene nodes and cameras under the VR rig.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
class Node;
}  // namespace engine
namespace engine::xr::hands {
class HandGrabber;
class UIPointer;
}  // namespace engine::xr::hands
namespace Roadmoor {
class RegisteredCamera;
}

namespace Roadmoor::VR {

class OXR_InteractableCanvas;

struct OXR_Utils {
  // Puts the node and every descendant on layer; nodes inactive in the hierarchy (and what
  // lies below them) only with includeInactive.
  static void ForceLayer(engine::Node& sceneNode, int layer, bool includeInactive);

  // Makes a scene camera head-tracked where it stands: under a parent named
  // "OXR_CamParent.<camera>" with an OXR_CameraOffsetTransform (made unless the camera's
  // parent has one) that keeps the camera's world pose, the post-processing layer removed
  // and a head-tracking pose driver added. Nothing for a camera that has the pose driver.
  static void MakeCameraTrackableAtCurrentPosition(engine::Node& cameraTransform);
  static void MakeCameraTrackableAtCurrentPosition(RegisteredCamera& camera);

  // Flat: false at once, the marker places itself on the screen. In VR: fills an empty
  // interactableCanvas with the first one on the marker's node or above, moves it to the
  // world position when there is one, and answers true either way.
  static bool UIInteractableMarkerController_Display(const engine::Component& markerController,
                                                     engine::Ref<OXR_InteractableCanvas>& interactableCanvas,
                                                     const engine::Vector3& worldPosition);
  // The first of the hands toolkit's UI pointers whose press landed on the node; none when
  // the current event system's module is not the toolkit's or no pointer pressed it.
  static engine::xr::hands::UIPointer* GetHandPointerForPressedObject(const engine::Node* pressedObject);
  // The toolkit player's grabber of the pointer's hand; none without a pointer, a player or
  // a known side.
  static engine::xr::hands::HandGrabber* GetHandGrabberFromPointer(const engine::xr::hands::UIPointer* uiPointer);
};

}  // namespace Roadmoor::VR
