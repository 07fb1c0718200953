#include "presentation/cameras/CameraManager.h"

#include "framework/logging/Dbg.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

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
