#include "vr/OXR_Utils.h"

#include "engine/core/Node.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/xr/TrackedPoseDriver.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "vr/OXR_CameraOffsetTransform.h"

namespace Roadmoor::VR {

void OXR_Utils::ForceLayer(engine::Node& sceneNode, int layer, bool includeInactive) {
  if (!includeInactive && !sceneNode.activeInHierarchy()) return;
  sceneNode.SetLayer(layer);
  for (std::size_t i = 0; i < sceneNode.childCount(); ++i) ForceLayer(*sceneNode.GetChild(i), layer, includeInactive);
}

void OXR_Utils::MakeCameraTrackableAtCurrentPosition(engine::Node& cameraTransform) {
  if (cameraTransform.GetComponent<engine::xr::TrackedPoseDriver>()) return;
  engine::Node* parent = cameraTransform.parent();
  if (!parent || !parent->GetComponent<OXR_CameraOffsetTransform>()) {
    const std::string name = "OXR_CamParent." + cameraTransform.name();
    engine::Node& offset = parent || !cameraTransform.scene() ? engine::Node::Create(name, parent)
                                                              : engine::Node::CreateIn(*cameraTransform.scene(), name);
    offset.AddComponent<OXR_CameraOffsetTransform>();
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

}  // namespace Roadmoor::VR
