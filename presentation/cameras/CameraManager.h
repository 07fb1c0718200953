#pragma once
// CameraManager: the ride's camera manager, held by the ride root (GameManager). What the
// ride root and the scenery call of it; following, effects and the headset's fade between
// cameras come with the presentation.
//   Init           the ride root's start order, in the ride's first frame
//   Deinit         when the ride root is destroyed; does nothing
//   SetMainCamera  the registered camera of that name becomes the main camera at once; a
//                  name none has logs "Failed to switch main camera to <i>'null'</i>!",
//                  changes nothing and gives null
//   ActivateCamera / DeactivateCamera  switch a registered camera on or off by name (the
//                  first registered under it) without making it main; null for a name none has
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/cameras/RegisteredCamera.h"

namespace Roadmoor {

class CameraManager : public engine::Component {
 public:
  virtual void Init() {}
  virtual void Deinit() {}
  RegisteredCamera* SetMainCamera(std::string_view key, bool skipTransition);
  RegisteredCamera* ActivateCamera(std::string_view key);
  RegisteredCamera* ActivateCamera(RegisteredCamera* registeredCamera);
  RegisteredCamera* DeactivateCamera(std::string_view key);

  // The current main camera, and the two cameras found for the player ("Player Camera",
  // "Player Environment Camera").
  engine::Ref<RegisteredCamera> registeredMainCamera;
  engine::Ref<RegisteredCamera> playerCamera;
  engine::Ref<RegisteredCamera> playerEnvironmentCamera;
  engine::Ref<PlayerCameraController> playerCameraController;

  // The engine camera of the main registered camera, or null.
  [[nodiscard]] engine::Camera* MainCamera() const {
    const RegisteredCamera* main = registeredMainCamera.Get();
    return main ? main->Camera() : nullptr;
  }
  [[nodiscard]] RegisteredCamera* RegisteredMainCamera() const { return registeredMainCamera.Get(); }
  // The camera that renders the world: the main camera unless it is the player camera, else
  // the player environment camera, else the player camera; null when none is known.
  [[nodiscard]] RegisteredCamera* WorldCamera() const {
    RegisteredCamera* main = registeredMainCamera.Get();
    if (main && main != playerCamera.Get()) return main;
    if (RegisteredCamera* environment = playerEnvironmentCamera.Get()) return environment;
    return playerCamera.Get();
  }
  [[nodiscard]] PlayerCameraController* PlayerCamera() const { return playerCameraController.Get(); }
};

}  // namespace Roadmoor
