#include "presentation/cameras/CameraManager.h"

#include "framework/logging/Dbg.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

namespace {

RegisteredCamera* Find(std::string_view key) {
  engine::Ref<RegisteredCamera> found;
  SceneObjectRegistry::TryGetAsset<RegisteredCamera>(key, found, false);
  return found.Get();
}

// The registered camera's component active and enabled, and its engine camera enabled.
bool IsCameraActive(const RegisteredCamera& registered) {
  const engine::Camera* camera = registered.Camera();
  return registered.isActiveAndEnabled() && camera && camera->enabled();
}

}  // namespace

RegisteredCamera* CameraManager::ActivateCamera(std::string_view key) { return ActivateCamera(Find(key)); }

RegisteredCamera* CameraManager::ActivateCamera(RegisteredCamera* registeredCamera) {
  if (registeredCamera && !IsCameraActive(*registeredCamera)) registeredCamera->Activate();
  return registeredCamera;
}

RegisteredCamera* CameraManager::DeactivateCamera(std::string_view key) {
  RegisteredCamera* camera = Find(key);
  if (camera && IsCameraActive(*camera)) camera->Deactivate();
  return camera;
}

RegisteredCamera* CameraManager::SetMainCamera(std::string_view key, bool /*skipTransition*/) {
  engine::Ref<RegisteredCamera> found;
  SceneObjectRegistry::TryGetAsset<RegisteredCamera>(key, found, false);
  RegisteredCamera* camera = found.Get();
  if (!camera) {
    Tarnwick::Dbg::LogError("Failed to switch main camera to <i>'null'</i>!");
    return nullptr;
  }
  registeredMainCamera = camera;
  return camera;
}

}  // namespace Roadmoor
