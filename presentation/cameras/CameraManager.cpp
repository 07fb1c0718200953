/*
 * Carries out camera switches and remembers earlier main cameras. The calls that take a name
 * resolve it through the scene object registry, and each change of main camera made here ends in
 * SetMainCameraInternal, either directly or from a routine that first hides the view. That
 * function reads and replaces registeredMainCamera, which the crosshair, the snapshot sounds and
 * the push stack all depend on, so its steps must keep their order. Init hooks the camera look-up
 * to the scene service, and the look-up unhooks itself when it runs. Services, rig and fader may
 * each be absent; the part that needs them is then left out.
 */
#include "presentation/cameras/CameraManager.h"

#include <fmt/format.h>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "flow/GameManager.h"
#include "framework/logging/Dbg.h"
#include "framework/services/ServiceLocator.h"
#include "interaction/SceneObjectRegistry.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/effects/Effect.h"
#include "vr/OXR.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_Rig.h"
#include "vr/OXR_Utils.h"

namespace Roadmoor {
namespace {

// Fade-out, wait and fade-in share this value so that the switch lands when the view is covered. A
// shorter wait alone would let the player see the cut.
constexpr float VR_FADE_SECONDS = 0.3f;

}  // namespace

// Without a service locator both service references stay empty and no listener is added, so the
// named cameras are then found only if GetCameras is called directly.
void CameraManager::Init() {
  if (Tarnwick::Services::ServiceLocator::IsInstantiated()) {
    const auto* locator = Tarnwick::Services::ServiceLocator::Instance();
    _sceneManagementService = locator->GetService<Tarnwick::Services::SceneManagementService>();
    _soundService = locator->GetService<SoundService>();
  }
  if (Tarnwick::Services::SceneManagementService* scenes = _sceneManagementService.Get()) {
    scenes->onFinished.AddListener({this, &CameraManager::GetCameras});
    _waitingForScenes = true;
  }
}

// Runs the sound stop first, while registeredMainCamera still tells whether a snapshot event was
// in use. A null main camera is accepted there.
void CameraManager::Deinit() {
  StopSnapshotSoundEvent(registeredMainCamera.Get());
  // The scene service outlives the ride.
  if (Tarnwick::Services::SceneManagementService* scenes = _sceneManagementService.Get();
      scenes && _waitingForScenes)
    scenes->onFinished.RemoveListener({this, &CameraManager::GetCameras});
  _waitingForScenes = false;
}

// Releases the override that SetMainCameraInternal placed on the rig, so the rig does not go on
// rendering through a ride camera.
void CameraManager::OnDestroy() {
  if (VR::OXR::enabled)
    if (VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get()) rig->DisableOverride();
}

// Removes itself from the event, so later scene loads do not repeat the look-up. When the player
// camera is not found, playerCamera keeps its earlier value.
void CameraManager::GetCameras() {
  _registeredPlayerCamera = Find(_playerCameraName);
  if (const RegisteredCamera* player = _registeredPlayerCamera.Get()) playerCamera = player->playerCameraController;
  _registeredEnvironmentCamera = Find(_environmentCameraName);
  if (Tarnwick::Services::SceneManagementService* scenes = _sceneManagementService.Get())
    scenes->onFinished.RemoveListener({this, &CameraManager::GetCameras});
  _waitingForScenes = false;
}

RegisteredCamera* CameraManager::Find(std::string_view key) {
  engine::Ref<RegisteredCamera> found;
  SceneObjectRegistry::TryGetAsset<RegisteredCamera>(key, found, false);
  return found.Get();
}

RegisteredCamera* CameraManager::WorldCamera() const {
  RegisteredCamera* main = registeredMainCamera.Get();
  // Until GetCameras has found the player camera, the comparison is against null, so whatever
  // camera is main is returned, even the player's.
  if (main && main != _registeredPlayerCamera.Get()) return main;
  if (RegisteredCamera* environment = _registeredEnvironmentCamera.Get()) return environment;
  return _registeredPlayerCamera.Get();
}

RegisteredCamera* CameraManager::ActivateCamera(std::string_view key) { return ActivateCamera(Find(key)); }

RegisteredCamera* CameraManager::ActivateCamera(RegisteredCamera* registeredCamera) {
  if (registeredCamera && !registeredCamera->IsCameraActive()) registeredCamera->Activate();
  return registeredCamera;
}

// Returns the camera even when it was already inactive, so null means that the name was not found.
RegisteredCamera* CameraManager::DeactivateCamera(std::string_view key) {
  RegisteredCamera* camera = Find(key);
  if (camera && camera->IsCameraActive()) camera->Deactivate();
  return camera;
}

// The result tells whether the name was found, not that the switch is done: in VR it is returned
// before the fade ends. An unknown name passes null on, which is logged when the switch is
// attempted.
RegisteredCamera* CameraManager::SetMainCamera(std::string_view key, bool skipTransition) {
  RegisteredCamera* camera = Find(key);
  SetMainCamera(camera, skipTransition);
  return camera;
}

void CameraManager::SetMainCamera(RegisteredCamera* newRegisteredMainCamera, bool skipTransition) {
  if (!VR::OXR::enabled || skipTransition) {
    SetMainCameraInternal(newRegisteredMainCamera);
    return;
  }
  // Without this, two calls within 0.3 s would both switch, one after the other. The dropped
  // routine never clears its fade; the new one does so at its end.
  StopAllRoutines();
  StartRoutine(SetMainCameraOXR(newRegisteredMainCamera));
}

// Takes a reference and resolves it again after the wait, because the camera may be gone by then.
// A null at that point logs the error, leaves the main camera unchanged and still clears the fade.
engine::Routine CameraManager::SetMainCameraOXR(engine::Ref<RegisteredCamera> newRegisteredMainCamera) {
  if (VR::OXRScreenFader* fader = VR::OXRScreenFader::instance.Get())
    fader->FadeToColor(VR_FADE_SECONDS, VR::OXRScreenFader::DefaultFadeColor, this);
  co_await engine::WaitSeconds(VR_FADE_SECONDS);
  SetMainCameraInternal(newRegisteredMainCamera.Get());
  if (VR::OXRScreenFader* fader = VR::OXRScreenFader::instance.Get()) fader->ClearFade(VR_FADE_SECONDS, this);
}

void CameraManager::SetMainCameraInternal(RegisteredCamera* newRegisteredMainCamera) {
  if (!newRegisteredMainCamera) {
    Tarnwick::Dbg::LogError("Failed to switch main camera to <i>'null'</i>!");
    return;
  }
  // Comes before the comparison below, so setting the current main camera again turns it back on
  // if it was switched off in the meantime.
  ActivateCamera(newRegisteredMainCamera);
  RegisteredCamera* previous = registeredMainCamera.Get();
  // Without this return the next line would deactivate the camera that was just activated.
  if (previous == newRegisteredMainCamera) return;
  if (previous) DeactivateCamera(previous->node().name());

  registeredMainCamera = newRegisteredMainCamera;
  if (newRegisteredMainCamera->isPlayerCamera())
    currentPlayerCameraController = newRegisteredMainCamera->playerCameraController;

  // Must follow the assignment above, since CanShowCrosshair answers from registeredMainCamera.
  if (GameManager::IsInstantiated())
    if (auto* ui = GameManager::Instance()->UIManager()) ui->ManagedCrosshair().UpdateVisiblity();

  // Both calls act on the same CameraSnapshot emitter, so the stop has to come first or it would
  // end the new camera's sound.
  StopSnapshotSoundEvent(previous);
  PlaySnapshotSoundEvent(newRegisteredMainCamera);

  if (!VR::OXR::enabled) return;
  VR::OXR_Utils::MakeCameraTrackableAtCurrentPosition(newRegisteredMainCamera->node());
  VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  engine::Camera* camera = newRegisteredMainCamera->Camera();
  // The switch itself is complete here; only the rig override and the layer change are left out.
  if (!rig || !camera) return;
  rig->EnableOverride(camera);
  // The index becomes a mask bit, so an index of 5 would give 1 << 5 = 32. A negative index must
  // not reach the shift, hence the test below.
  const int uiLayer = engine::LayerMask::NameToLayer("UI");
  const engine::Camera* uiCamera = rig->staticUICamera.Get();
  // The rig's UI camera draws the interface; drawn again here it would show twice.
  if (uiLayer >= 0 && uiCamera && (uiCamera->cullingMask & (1 << uiLayer)) != 0)
    camera->cullingMask &= ~(1 << uiLayer);
}

void CameraManager::StopSnapshotSoundEvent(const RegisteredCamera* camera) const {
  if (!camera || camera->SnapshotSoundEvent().empty()) return;
  if (const SoundService* sound = _soundService.Get()) SoundEventEmitterExtensions::StopEvent(sound->CameraSnapshot());
}

void CameraManager::PlaySnapshotSoundEvent(const RegisteredCamera* camera) const {
  if (!camera || camera->SnapshotSoundEvent().empty()) return;
  if (const SoundService* sound = _soundService.Get())
    SoundEventEmitterExtensions::PlayEvent(sound->CameraSnapshot(), camera->SnapshotSoundEvent());
}

void CameraManager::PushMainCamera(RegisteredCamera* newRegisteredMainCamera) {
  if (!newRegisteredMainCamera) {
    Tarnwick::Dbg::LogError(fmt::format("Failed to push main camera <i>'{0}'</i>!", "null"));
    return;
  }
  // Taken before the switch, because a flat switch replaces registeredMainCamera at once and the
  // entry would then name the new camera. Pushing the camera that is already main still adds an
  // entry, which keeps pushes and pops paired.
  StackEntry remembered = {registeredMainCamera, std::nullopt};
  if (const RegisteredCamera* main = registeredMainCamera.Get()) remembered.name = main->node().name();
  SetMainCamera(newRegisteredMainCamera, false);
  _mainCameraStack.push_back(std::move(remembered));
}

RegisteredCamera* CameraManager::PushMainCamera(std::string_view key) {
  StackEntry remembered = {registeredMainCamera, std::nullopt};
  if (const RegisteredCamera* main = registeredMainCamera.Get()) remembered.name = main->node().name();
  RegisteredCamera* camera = SetMainCamera(key, false);
  // Nothing is stacked for an unknown name, so the caller must not pop for a push that returned
  // null.
  if (!camera) {
    Tarnwick::Dbg::LogError("Failed to push main camera <i>'" + std::string(key) + "'</i>!");
    return nullptr;
  }
  _mainCameraStack.push_back(std::move(remembered));
  return camera;
}

// Goes back by name through SetMainCamera, so in VR a pop fades like any other switch and the
// entry is removed before the view has changed.
void CameraManager::PopMainCamera() {
  if (_mainCameraStack.empty()) {
    Tarnwick::Dbg::LogError("Failed to pop main camera: stack is empty!");
    return;
  }
  const StackEntry& top = _mainCameraStack.back();
  if (!top.name) {
    // Pushed while no camera was main: there is nothing to go back to.
    _mainCameraStack.pop_back();
    return;
  }
  // A copy, because the reference into the vector could dangle if the switch led to another push.
  const std::string name = *top.name;
  if (SetMainCamera(name, false)) {
    _mainCameraStack.pop_back();
    return;
  }
  // The entry stays on the stack when its name cannot be found, so the next pop tries the same
  // name again.
  Tarnwick::Dbg::LogError("Failed to pop main camera <i>'" + name + "'</i>!");
}

// No effect is remembered between start and stop; each call looks the name up afresh.
void CameraManager::StartEffect(std::string_view effectName) {
  if (const auto effect = GameManager::FindAsset<Effect>(effectName)) effect->StartEffect();
}

void CameraManager::StopEffect(std::string_view effectName) {
  if (const auto effect = GameManager::FindAsset<Effect>(effectName)) effect->StopEffect();
}

}  // namespace Roadmoor
