/*
 * Rebuilds the car's part of the scene once in Awake, then lets the player camera's events switch
 * the body between two states. Outer references are resolved first, then the proxy is made, and
 * then the references into it are found, since each stage reads the one before. The world pose is
 * worked out once, stored, and put back whenever the player camera becomes active. The copier is
 * the switch: disabled, the body rests at the stored pose; enabled, it follows the proxy.
 */
#include "ride/tools/CarInWorldCenter_Setup.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/SceneManager.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"

namespace {
constexpr std::string_view CLONE_SUFFIX = "(Clone)";
}  // namespace

void CarInWorldCenter_Setup::Awake() {
  engine::Log::Info("Setting up Car in World Center...", this);
  proxyParent.FindReference();
  carRigRef.FindReference();
  playerCameraRef.FindReference();
  (void)carModelControllerRef.reference();
  carModelRef.FindReference();

  CreateProxy();
  engine::Node* proxy = proxyInstance.Get();
  if (proxy) FindTemplateInstanceReferences();
  // The controller moves whatever _carModel points to, so this one assignment hands the driving
  // from the body to the proxy.
  if (proxy)
    if (Roadmoor::Car::CarModelController* controller = carModelControllerRef.reference())
      controller->_carModel = proxy;
  WireCopies();

  engine::Node* body = carModelRef.transformReference.Get();
  PlaceAtWorldPose();
  if (proxy && body) {
    Roadmoor::CopyTransform& copier = body->AddComponent<Roadmoor::CopyTransform>();
    // Disabled before it is given a target, so it cannot pull the body away from the pose
    // PlaceAtWorldPose has just set.
    copier.SetEnabled(false);
    copier.resetWorldPosition = copier.resetWorldRotation = false;
    copier.copyPosition = copier.copyRotation = true;
    copier.SetTarget(proxy);
    copier_ = &copier;
  }

  engine::Node* playerCamera = playerCameraRef.transformReference.Get();
  // Kept in a member so that OnDestroy removes the listeners from the same camera that got them
  // here.
  playerRegisteredCamera_ = playerCamera ? playerCamera->GetComponent<Roadmoor::RegisteredCamera>() : nullptr;
  if (Roadmoor::RegisteredCamera* camera = playerRegisteredCamera_.Get()) {
    camera->onActivated.AddListener({this, &CarInWorldCenter_Setup::OnPlayerCameraActivated});
    camera->onDisabled.AddListener({this, &CarInWorldCenter_Setup::OnPlayerCameraDisabled});
    // In the typed references transformReference is a component, here a CameraCopy, and not a
    // node.
    if (Roadmoor::CameraCopy* environment = environmentCameraRef.transformReference.Get())
      camera->AddSubCam(environment->GetComponent<engine::Camera>());
  }

  if (proxy && crowSystemTarget) crowSystemTarget->SetParent(proxy, false);
  // Comes after all the lookups above, so none of them searches a hierarchy that has already lost
  // these objects.
  DestroyObjects();
}

// The listeners point at this component; left on a camera that outlives it, they would call into a
// destroyed object.
void CarInWorldCenter_Setup::OnDestroy() {
  if (Roadmoor::RegisteredCamera* camera = playerRegisteredCamera_.Get()) {
    camera->onActivated.RemoveListener({this, &CarInWorldCenter_Setup::OnPlayerCameraActivated});
    camera->onDisabled.RemoveListener({this, &CarInWorldCenter_Setup::OnPlayerCameraDisabled});
  }
}

// Reports failure by leaving proxyInstance null, which Awake tests before each step that needs the
// proxy. A missing parent is logged but does not stop the work: the template is then instantiated
// with a null parent. A proxy that is already there is kept with a warning, and still moved to the
// front of its siblings.
void CarInWorldCenter_Setup::CreateProxy() {
  if (!proxyTemplate) {
    engine::Log::Error("[SETUP] There is no proxy template!", this);
    return;
  }
  proxyParent.FindReference();
  engine::Node* parent = proxyParent.transformReference.Get();
  if (!parent) engine::Log::Error("[SETUP] The proxy parent was not found!", this);
  if (!proxyInstance) {
    proxyInstance = engine::SceneManager::Instantiate(*proxyTemplate, parent);
    if (engine::Node* made = proxyInstance.Get()) {
      std::string name = made->name();
      // Cuts the suffix off the copy's name: "Proxy(Clone)", 12 characters, becomes "Proxy", 5. A
      // name without the suffix is left as it is.
      if (name.ends_with(CLONE_SUFFIX)) name.resize(name.size() - CLONE_SUFFIX.size());
      made->SetName(name);
    }
  } else {
    engine::Log::Warning("[SETUP] The proxy exists already!", this);
  }
  if (!proxyInstance) {
    engine::Log::Error("[SETUP] There is no proxy instance!", this);
    return;
  }
  proxyInstance->SetSiblingIndex(0);
}

// Must follow CreateProxy, because these references lead into the proxy and have nothing to find
// before it exists.
void CarInWorldCenter_Setup::FindTemplateInstanceReferences() {
  camRigCopyRef.FindReference();
  playerCameraCopyRef.FindReference();
  environmentCameraRef.FindReference();
}

// Connects the copies to the real rig and player camera. A copy that was not found is skipped,
// while a missing source is passed on as a null target.
void CarInWorldCenter_Setup::WireCopies() {
  engine::Node* playerCamera = playerCameraRef.transformReference.Get();
  if (Roadmoor::CopyTransform* rigCopy = camRigCopyRef.transformReference.Get()) {
    const Roadmoor::PlayerCameraController* rig = carRigRef.transformReference.Get();
    rigCopy->SetTarget(rig ? &rig->node() : nullptr);
  }
  if (Roadmoor::CopyTransform* cameraCopy = playerCameraCopyRef.transformReference.Get())
    cameraCopy->SetTarget(playerCamera);
  if (Roadmoor::CameraCopy* environment = environmentCameraRef.transformReference.Get()) {
    environment->reference = playerCamera ? playerCamera->GetComponent<engine::Camera>() : nullptr;
    // The copy and its camera are switched on after the reference is set, so neither starts with
    // an old one.
    environment->SetEnabled(true);
    if (auto* own = environment->GetComponent<engine::Camera>()) own->SetEnabled(true);
  }
}

// Works out the stored pose and moves the body there. Rotation and position fall back separately:
// in VR with a camera root the rotation is taken from the root, but the position stays at the
// origin unless the body and the player camera were found too. The body's scene position is an
// input, so a second call would measure from the place the first one moved it to.
void CarInWorldCenter_Setup::PlaceAtWorldPose() {
  engine::Node* body = carModelRef.transformReference.Get();
  worldRotation_ = engine::QuaternionIdentity();
  worldPosition_ = engine::Vector3(0.0f);
  const Roadmoor::VR::OXR_Rig* rig = Roadmoor::VR::OXR_Rig::staticRig.Get();
  const engine::Node* cameraRoot = rig ? rig->cameraRoot.Get() : nullptr;
  const engine::Node* playerCamera = playerCameraRef.transformReference.Get();
  if (Roadmoor::VR::OXR::enabled && cameraRoot) {
    const engine::Quaternion rootRotation = cameraRoot->rotation();
    // The half turn about the root's own up axis makes the body face opposite to the camera root.
    worldRotation_ = rootRotation * glm::angleAxis(glm::radians(180.0f), engine::Vector3(0, 1, 0));
    if (body && playerCamera) {
      // Takes the body's offset from the player camera, seen in the root's rotation, and lays the
      // same offset out from the camera root. With an unrotated, unscaled root at the origin, a
      // camera at (0, 1, 5) and a body at (0, 0, 4), local is (0, -1, -1), and so is the stored
      // position.
      const engine::Matrix4x4 pose =
          glm::translate(engine::Matrix4x4(1.0f), playerCamera->position()) * glm::mat4_cast(rootRotation);
      const engine::Vector4 local = glm::inverse(pose) * engine::Vector4(body->position(), 1.0f);
      worldPosition_ = cameraRoot->TransformPoint(engine::Vector3(local));
    }
  }
  if (!body) return;
  body->SetPosition(worldPosition_);
  body->SetRotation(worldRotation_);
}

void CarInWorldCenter_Setup::OnPlayerCameraActivated() {
  // The copier goes off before the pose is restored; left on, it would take the body back to the
  // proxy. Disabling it does not return the body, hence the explicit pose below.
  if (Roadmoor::CopyTransform* copier = copier_.Get()) copier->SetEnabled(false);
  if (engine::Node* body = carModelRef.transformReference.Get()) {
    body->SetPosition(worldPosition_);
    body->SetRotation(worldRotation_);
  }
}

void CarInWorldCenter_Setup::OnPlayerCameraDisabled() {
  if (Roadmoor::CopyTransform* copier = copier_.Get()) copier->SetEnabled(true);
}

void CarInWorldCenter_Setup::DestroyObjects() {
  for (std::size_t i = 0; i < destroyObjects.size(); ++i) {
    Cindervale::Utility::HierarchyReference& reference = destroyObjects[i];
    reference.FindReference();
    engine::Node* doomed = reference.transformReference.Get();
    if (!doomed) {
      engine::Log::Error("[SETUP] destroyObjects entry " + std::to_string(i) + " of <i>'" + node().name() +
                             "'</i> is missing",
                         this);
      // One missing entry does not keep the rest from being destroyed.
      continue;
    }
    // Switched off and detached first, so the object is already inactive and out of its parent's
    // children whenever the destruction itself takes effect.
    doomed->SetActive(false);
    doomed->SetParent(nullptr);
    engine::Object::Destroy(doomed);
  }
}

void CarInWorldCenter_Setup::Describe(engine::TypeBuilder<CarInWorldCenter_Setup>& t) {
  t.Field("copyCarRotation", &CarInWorldCenter_Setup::copyCarRotation, false)
      .Field("proxyTemplate", &CarInWorldCenter_Setup::proxyTemplate)
      .Field("crowSystemTarget", &CarInWorldCenter_Setup::crowSystemTarget)
      .Field("proxyParent", &CarInWorldCenter_Setup::proxyParent)
      .Field("carRigRef", &CarInWorldCenter_Setup::carRigRef)
      .Field("playerCameraRef", &CarInWorldCenter_Setup::playerCameraRef)
      .Field("carModelRef", &CarInWorldCenter_Setup::carModelRef)
      .Field("carModelControllerRef", &CarInWorldCenter_Setup::carModelControllerRef)
      .Field("camRigCopyRef", &CarInWorldCenter_Setup::camRigCopyRef)
      .Field("playerCameraCopyRef", &CarInWorldCenter_Setup::playerCameraCopyRef)
      .Field("environmentCameraRef", &CarInWorldCenter_Setup::environmentCameraRef)
      .Field("destroyObjects", &CarInWorldCenter_Setup::destroyObjects);
}
