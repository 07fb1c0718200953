/*
 * Two paths lead to ResetRig: the scene service's onFinished, hooked up by Update as soon as the
 * service exists, and a button press through StartRigReset, which may first run a timed charge.
 * ResetRig then recentres at once or from a routine that covers the view beforehand. isReseting
 * ties the button path together: StartRigReset sets it, the charge watches it, and a cancel or a
 * completed recentring clears it.
 */
#include "vr/VR_RigPositionReseter.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/services/ServiceLocator.h"
#include "vr/OXRScreenFader.h"
#include "vr/OXR_CameraOffsetTransform.h"
#include "vr/OXR_Rig.h"

namespace Roadmoor {

using engine::xr::InputDeviceCharacteristics;
using Tarnwick::Services::SceneManagementService;
using Tarnwick::Services::ServiceLocator;

void VR_RigPositionReseter::Update() {
  // Polls from frame to frame, as the locator or the service may come up later than this
  // component; after Init it returns at once.
  if (isInitialized || !ServiceLocator::IsInstantiated()) return;
  if (auto* service = ServiceLocator::Instance()->GetService<SceneManagementService>()) Init(*service);
}

void VR_RigPositionReseter::Init(SceneManagementService& sceneManagementService) {
  // Dropping the earlier subscription first keeps ResetRig from running twice for one load when
  // Init is called again.
  if (sceneService_) sceneService_->onFinished -= {this, &VR_RigPositionReseter::ResetRig};
  sceneService_ = &sceneManagementService;
  sceneManagementService.onFinished += {this, &VR_RigPositionReseter::ResetRig};
  isInitialized = true;
}

void VR_RigPositionReseter::AssignInputEvents() {
  // Makes repeated calls harmless to the subscriptions. left_ and right_ hold the actions actually
  // subscribed to, so these can be released even after the public references have been changed.
  Unsubscribe();
  left_ = inputActionLeft ? inputActionLeft->action() : nullptr;
  right_ = inputActionRight ? inputActionRight->action() : nullptr;
  if (left_) {
    left_->started += {this, &VR_RigPositionReseter::OnLeftStarted};
    left_->canceled += {this, &VR_RigPositionReseter::OnCanceled};
  }
  if (right_) {
    right_->started += {this, &VR_RigPositionReseter::OnRightStarted};
    right_->canceled += {this, &VR_RigPositionReseter::OnCanceled};
  }
}

void VR_RigPositionReseter::Unsubscribe() {
  if (left_) {
    left_->started -= {this, &VR_RigPositionReseter::OnLeftStarted};
    left_->canceled -= {this, &VR_RigPositionReseter::OnCanceled};
  }
  if (right_) {
    right_->started -= {this, &VR_RigPositionReseter::OnRightStarted};
    right_->canceled -= {this, &VR_RigPositionReseter::OnCanceled};
  }
  left_ = right_ = nullptr;
}

void VR_RigPositionReseter::StartRigReset(bool isLeftHand) {
  // Both hands share one charge: a press on the other controller drops the running one and starts
  // again from zero.
  StopAllRoutines();
  isReseting = true;
  // No hold to wait for (and no vibration to scale by it) without a positive hold length.
  if (shouldHoldButton && buttonHoldLength > 0.0f)
    StartRoutine(Charge(isLeftHand));
  else
    ResetRig();
}

engine::Routine VR_RigPositionReseter::Charge(bool isLeft) {
  float timer = 0.0f;
  while (timer <= buttonHoldLength) {
    // AdjustRigPositionAndRotation clears the flag, so a recentring from a scene load during the
    // hold ends the charge instead of being followed by a second one.
    if (!isReseting) co_return;
    timer += engine::Time::deltaTime();
    if (shouldControllerVibrate) VibrateController(timer, isLeft);
    co_await engine::NextFrame();
  }
  if (isReseting) ResetRig();
}

// Strength grows with the hold: 1.5 s of a 3 s hold gives half of vibrationIntensity.
// buttonHoldLength must not be zero here, which StartRigReset ensures for the charge.
void VR_RigPositionReseter::VibrateController(float chargeTimer, bool isLeft) {
  // Looked up again for each pulse, so a controller that connects during the hold is still found.
  TryAssignVRControllers();
  const auto& device = isLeft ? leftController : rightController;
  if (device)
    device->SendHapticImpulse(0, chargeTimer / buttonHoldLength * vibrationIntensity, VIBRATION_DURATION);
}

void VR_RigPositionReseter::TryAssignVRControllers() {
  TryAssignController(leftController,
                      InputDeviceCharacteristics::Left | InputDeviceCharacteristics::TrackedDevice);
  TryAssignController(rightController,
                      InputDeviceCharacteristics::Right | InputDeviceCharacteristics::TrackedDevice);
}

void VR_RigPositionReseter::TryAssignController(std::shared_ptr<engine::xr::InputDevice>& device,
                                                InputDeviceCharacteristics characteristics) {
  std::vector<std::shared_ptr<engine::xr::InputDevice>> found;
  engine::xr::InputDevices::GetDevicesWithCharacteristics(characteristics, found);
  // An empty result keeps the device found earlier; with several matches the first is taken.
  if (!found.empty()) device = found.front();
}

void VR_RigPositionReseter::ResetRig() {
  if (shouldFade)
    StartRoutine(FadeAndReset());
  else
    AdjustRigPositionAndRotation();
}

engine::Routine VR_RigPositionReseter::FadeAndReset() {
  VR::OXRScreenFader* fader = VR::OXRScreenFader::instance.Get();
  if (fader) {
    fader->FadeToColor(fadeLenght, this);
    holdsFader_ = true;
  }
  // Gives the fade time to cover the view before it jumps. With 0.1 the recentring comes after
  // about 0.1 s and the routine ends after about 0.2 s; without a fader the waits are the same.
  co_await engine::WaitSeconds(fadeLenght);
  AdjustRigPositionAndRotation();
  // Read anew because the fader may have been destroyed or replaced during the wait.
  if ((fader = VR::OXRScreenFader::instance.Get())) fader->ClearFade(fadeLenght, this);
  holdsFader_ = false;
  co_await engine::WaitSeconds(fadeLenght);
  isReseting = false;
}

void VR_RigPositionReseter::AdjustRigPositionAndRotation() {
  // Only the rotation of the offset node is zeroed; its position is left alone.
  if (rigOffsetTransform) rigOffsetTransform->SetLocalEulerAngles(engine::Vector3(0.0f));
  ResetPlayerCamera();
  engine::xr::XRInputSubsystem::TryRecenter();
  isReseting = false;
}

void VR_RigPositionReseter::ResetPlayerCamera() {
  const VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get();
  const engine::Camera* camera = rig ? rig->currentCamera() : nullptr;
  // Without a rig, a current camera or an offset parent above it, this step is skipped and the
  // rest of the recentring still runs.
  if (auto* offset = camera ? camera->node().GetComponentInParent<VR::OXR_CameraOffsetTransform>() : nullptr)
    offset->ResetOffsetangle();
}

void VR_RigPositionReseter::CancelRigReset() {
  StopAllRoutines();
  isReseting = false;
}

void VR_RigPositionReseter::ReleaseFader() {
  // The flag makes the release happen once, although both OnDisable and OnDestroy ask for it.
  if (!holdsFader_) return;
  holdsFader_ = false;
  if (auto* fader = VR::OXRScreenFader::instance.Get()) fader->ClearFade(fadeLenght, this);
}

void VR_RigPositionReseter::OnDisable() { ReleaseFader(); }

void VR_RigPositionReseter::OnDestroy() {
  ReleaseFader();
  // The actions and the scene service can outlive this component, and their delegates point at it,
  // so they must be removed before it goes.
  Unsubscribe();
  if (sceneService_) sceneService_->onFinished -= {this, &VR_RigPositionReseter::ResetRig};
}

}  // namespace Roadmoor
