#pragma once
// CameraManager: the ride's camera manager, held by the ride root (GameManager), which calls
// Init in the ride's first frame and Deinit when it is destroyed. Exactly one registered
// camera at a time is the main camera, the one the player sees through; look-ups by name take
// the first camera registered under it.
//   Init           takes the scene and audio services; once the scene set has loaded,
//                  GetCameras finds the player camera ("Player Camera") and the player
//                  environment camera ("Player Environment Camera"), once per Init
//   Deinit         stops the snapshot sound of the main camera
//   SetMainCamera  flat, or with skipTransition: at once. In VR: every routine of the manager
//                  stops (a switch still waiting is dropped), the view fades to black over
//                  0.3 s, 0.3 s later the switch happens, then the fade clears over 0.3 s
//   switching      1 null: "Failed to switch main camera to <i>'null'</i>!"  2 the camera is
//                  activated when inactive  3 already main: done  4 the camera registered
//                  under the previous main camera's name is deactivated  5 it becomes main
//                  (and its look controller the current one)  6 the crosshair re-evaluates
//                  7 the previous snapshot sound stops, the new one plays  8 VR: the rig
//                  renders through it, and it loses the "UI" layer when the rig's UI camera
//                  draws that layer
//   Push/Pop       a stack of earlier main cameras, remembered by name; a push while no
//                  camera is main stacks an empty entry, whose pop removes it and changes
//                  nothing else
// StartEffect and StopEffect fade the Effect registered under the name in or out (nothing
// when none is). Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "flow/scenes/SceneManagementService.h"
#include "presentation/audio/SoundService.h"
#include "presentation/cameras/PlayerCameraController.h"
#include "presentation/cameras/RegisteredCamera.h"

namespace Roadmoor {

class CameraManager : public engine::Component {
 public:
  virtual void Init();
  virtual void Deinit();
  void GetCameras();

  [[nodiscard]] const std::string& PlayerCameraName() const { return _playerCameraName; }
  [[nodiscard]] RegisteredCamera* RegisteredPlayerCamera() const { return _registeredPlayerCamera.Get(); }
  [[nodiscard]] RegisteredCamera* RegisteredEnvironmentCamera() const { return _registeredEnvironmentCamera.Get(); }
  [[nodiscard]] RegisteredCamera* RegisteredMainCamera() const { return registeredMainCamera.Get(); }
  void SetRegisteredMainCamera(RegisteredCamera* camera) { registeredMainCamera = camera; }
  [[nodiscard]] PlayerCameraController* PlayerCamera() const { return playerCamera.Get(); }
  // The engine camera of the main camera, or null.
  [[nodiscard]] engine::Camera* MainCamera() const {
    const RegisteredCamera* main = registeredMainCamera.Get();
    return main ? main->Camera() : nullptr;
  }
  // The main camera unless it is the player camera; else the environment camera, else the
  // player camera.
  [[nodiscard]] RegisteredCamera* WorldCamera() const;
  [[nodiscard]] bool CanShowCrosshair() const {
    const RegisteredCamera* main = registeredMainCamera.Get();
    return main && main->showsCrosshair;
  }

  // Null when no camera has the name; neither makes it main.
  RegisteredCamera* ActivateCamera(std::string_view key);
  RegisteredCamera* ActivateCamera(RegisteredCamera* registeredCamera);
  RegisteredCamera* DeactivateCamera(std::string_view key);
  RegisteredCamera* SetMainCamera(std::string_view key, bool skipTransition);
  void SetMainCamera(RegisteredCamera* newRegisteredMainCamera, bool skipTransition);
  void PushMainCamera(RegisteredCamera* newRegisteredMainCamera);
  RegisteredCamera* PushMainCamera(std::string_view key);
  void PopMainCamera();
  void StartEffect(std::string_view effectName);
  void StopEffect(std::string_view effectName);

  // A camera that was main before a push: its registry name, none for the empty entry.
  struct StackEntry {
    engine::Ref<RegisteredCamera> camera;
    std::optional<std::string> name;
  };
  [[nodiscard]] const std::vector<StackEntry>& MainCameraStack() const { return _mainCameraStack; }

  // Set in the editor.
  std::string _playerCameraName = "Player Camera";
  std::string _environmentCameraName = "Player Environment Camera";

  engine::Ref<RegisteredCamera> registeredMainCamera;
  engine::Ref<RegisteredCamera> _registeredPlayerCamera;
  engine::Ref<RegisteredCamera> _registeredEnvironmentCamera;
  engine::Ref<PlayerCameraController> playerCamera;
  // The look controller of the last main camera that had one; the forced-camera node drives it.
  engine::Ref<PlayerCameraController> currentPlayerCameraController;

 protected:
  void OnDestroy() override;

 private:
  void SetMainCameraInternal(RegisteredCamera* newRegisteredMainCamera);
  engine::Routine SetMainCameraOXR(engine::Ref<RegisteredCamera> newRegisteredMainCamera);
  void StopSnapshotSoundEvent(const RegisteredCamera* camera) const;
  void PlaySnapshotSoundEvent(const RegisteredCamera* camera) const;
  [[nodiscard]] static RegisteredCamera* Find(std::string_view key);

  engine::Ref<Tarnwick::Services::SceneManagementService> _sceneManagementService;
  engine::Ref<SoundService> _soundService;
  std::vector<StackEntry> _mainCameraStack;
  bool _waitingForScenes = false;
};

}  // namespace Roadmoor
