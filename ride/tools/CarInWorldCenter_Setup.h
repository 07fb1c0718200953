#pragma once
// CarInWorldCenter_Setup: keeps the player's car body at a fixed pose near the world origin
// while a proxy drives the road in its place. At creation it makes the proxy from its
// template (the first child of proxyParent), lets the car's CarModelController move the
// proxy, has the rig and player-camera copies inside the proxy follow the rig and the player
// camera, has the environment camera copy the player camera, puts the body at the world
// pose (identity at the origin; in VR taken from the rig's camera root), adds a disabled
// CopyTransform from the proxy to the body, and hangs the crows' target under the proxy.
// While the player camera is active the body stays at the world pose; when it is disabled
// the copier makes the body follow the proxy on the road, for the other cameras. Finally it
// switches off and destroys the objects of destroyObjects.
// Without a template or an instance it logs a "[SETUP]" error and skips what needs the
// proxy: the body keeps its own controller and no copier is added.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/NodeTemplate.h"
#include "engine/data/Reflection.h"
#include "framework/references/HierarchyReferenceBase.h"
#include "presentation/cameras/CameraCopy.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "presentation/motion/CopyTransform.h"
#include "presentation/motion/CopyTransformHierarchyReference.h"
#include "ride/CarModelController.h"

class CarInWorldCenter_Setup : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CarInWorldCenter_Setup>& t);

  // Set in the editor.
  bool copyCarRotation = false;  // kept for the scene; no operation reads it
  std::shared_ptr<engine::NodeTemplate> proxyTemplate;
  Cindervale::Utility::HierarchyReference proxyParent;
  engine::Ref<engine::Node> crowSystemTarget;
  Roadmoor::PlayerCameraControllerHierarchyReference carRigRef;
  Cindervale::Utility::HierarchyReference playerCameraRef;
  Cindervale::Utility::HierarchyReference carModelRef;
  Roadmoor::Car::CarModelControllerHierarchyReference carModelControllerRef;
  Roadmoor::CopyTransformHierarchyReference camRigCopyRef;
  Roadmoor::CopyTransformHierarchyReference playerCameraCopyRef;
  Roadmoor::CameraCopyHierarchyReference environmentCameraRef;
  std::vector<Cindervale::Utility::HierarchyReference> destroyObjects;

  // Run time.
  engine::Ref<engine::Node> proxyInstance;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CreateProxy();
  void FindTemplateInstanceReferences();
  void WireCopies();
  void PlaceAtWorldPose();
  void OnPlayerCameraActivated();
  void OnPlayerCameraDisabled();
  void DestroyObjects();

  engine::Vector3 worldPosition_{0.0f};
  engine::Quaternion worldRotation_ = engine::QuaternionIdentity();
  engine::Ref<Roadmoor::CopyTransform> copier_;
  engine::Ref<Roadmoor::RegisteredCamera> playerRegisteredCamera_;
};
