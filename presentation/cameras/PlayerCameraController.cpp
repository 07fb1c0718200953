/*
 * Turns the camera node by look input, or plays a timed turn or movement on it. Each frame
 * OnUpdate either applies the look or steps the forced motions; look input is ignored while one
 * runs. The Start methods store start, middle and target poses in shared fields, and the Finish
 * methods snap to the target, set _onHold and then report the end. While _onHold is set, neither
 * look nor forced motion changes the node; starting a motion clears it. CurrentRotation holds the
 * look angles in degrees, x for yaw and y for pitch, positive upwards.
 */
#include "presentation/cameras/PlayerCameraController.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "framework/updates/Hubs.h"
#include "input/CursorUtil.h"
#include "input/InputService.h"
#include "input/RoadmoorPlayerActions.h"
#include "presentation/cameras/RegisteredCamera.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

constexpr const char* CURSOR_REASON = "Because UIManager should handle this.";

engine::Quaternion AngleAxis(float degrees, const engine::Vector3& axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

// Values inside the zone become 0 and the rest pass unscaled. With a zone of 0.1, 0.05 gives 0
// while 0.1 itself passes, and a zone of 0 changes nothing.
float DeadZone(float value, float deadZone) { return -deadZone < value && value < deadZone ? 0.0f : value; }

}  // namespace

void PlayerCameraController::Awake() {
  // Returns before the services are fetched, the registered camera is linked and the cursor is
  // locked.
  if (GetComponent<engine::Camera>()) {
    engine::Log::Error("PlayerCameraComponent can not be on the same SceneNode as a Camera component!", this);
    engine::Application::Quit();
    return;
  }
  if (Tarnwick::Services::ServiceLocator::IsInstantiated()) {
    const auto* locator = Tarnwick::Services::ServiceLocator::Instance();
    _inputService = locator->GetService<InputService>();
    _settingsService = locator->GetService<Tarnwick::Persistence::SettingsService>();
  }
  // This link is how CameraManager reaches the controller: it copies it into playerCamera and
  // currentPlayerCameraController.
  if (RegisteredCamera* camera = registeredPlayerCamera.Get()) camera->playerCameraController = this;
  CursorUtil::LockAndHide_MethodForScriptsThatShouldnt(CURSOR_REASON);
}

void PlayerCameraController::OnDestroy() { CursorUtil::UnlockAndShow_MethodForScriptsThatShouldnt(CURSOR_REASON); }

// _subscribed records whether the listener was really added, so OnDisable removes only what this
// call put in, even if the VR setting differs by then.
void PlayerCameraController::OnEnable() {
  if (VR::OXR::enabled || !UpdateManager::IsInstantiated()) return;
  UpdateManager::Instance()->onUpdate.Add({this, &PlayerCameraController::OnUpdate});
  _subscribed = true;
}

void PlayerCameraController::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  if (UpdateManager::IsInstantiated()) UpdateManager::Instance()->onUpdate.Remove({this, &PlayerCameraController::OnUpdate});
}

// Falls back to default factors when there is no input service or no config, and warns once per
// controller, since this runs on every look frame.
float PlayerCameraController::CameraSpeed() {
  const InputService* input = _inputService.Get();
  const PlayerCameraConfig* config = input ? input->PlayerCameraConfig().get() : nullptr;
  static const PlayerCameraConfig defaults;
  if (!config) {
    if (!_reportedMissingConfig)
      engine::Log::Warning("[PlayerCamera] No PlayerCameraConfig: the look speed factors are 1, 1 and 20.", this);
    _reportedMissingConfig = true;
    config = &defaults;
  }
  // Without an input service the kind is Unknown, which takes the default branch and so the
  // gamepad factor.
  switch (input ? input->LastInputType() : InputSource::Unknown) {
    case InputSource::Touch: return config->cameraSpeedTouch;
    case InputSource::Mouse: return config->cameraSpeedMouse;
    default: return config->cameraSpeedGamepad;
  }
}

// Reads the look input, then inverts, scales, applies the dead zone and the sensitivities, and
// blends with the last smoothed value. It does not store the blend; OnUpdate has to do that, or
// the smoothing would restart from the same value each frame.
engine::Vector2 PlayerCameraController::GetSmoothedInput() {
  const InputService* input = _inputService.Get();
  engine::Vector2 value{0.0f};
  if (input) {
    const RoadmoorPlayerActions* actions = input->PlayerActions();
    if (actions && actions->cameraLook) value = actions->cameraLook->Value();
  } else {
    value = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
  }
  const Tarnwick::Persistence::SettingsService* settings = _settingsService.Get();
  const Tarnwick::Persistence::SettingsData* data = settings ? settings->Settings().get() : nullptr;
  if (data && data->gameplaySettings.invertYAxis) value.y = -value.y;

  const InputSource source = input ? input->LastInputType() : InputSource::Unknown;
  // A stick or key reports how far it is held, so it is multiplied by the frame time to turn
  // equally fast at any frame rate. A stick at 0.5 with a 0.02 s frame and factor 20 gives 0.2.
  const bool perSecond = source == InputSource::Gamepad || source == InputSource::Keyboard;
  value *= (perSecond ? engine::Time::deltaTime() : 1.0f) * CameraSpeed();

  // The dead zone is compared with the scaled value, so changing a speed factor also changes how
  // much raw input it swallows.
  value = {DeadZone(value.x, deadZoneX), DeadZone(value.y, deadZoneY)};
  const float inputSensitivity = data ? data->gameplaySettings.inputSensitivity : 1.0f;
  _cursorPosition = {value.x * sensitivityX * inputSensitivity, value.y * sensitivityY * inputSensitivity};
  // The smoothness is the share of the new value: from 2 towards 4 with 0.25 gives 2.5. At 1 the
  // input applies at once, at 0 the old value stays.
  return {glm::mix(_smoothedCursorPosition.x, _cursorPosition.x, smoothnessX),
          glm::mix(_smoothedCursorPosition.y, _cursorPosition.y, smoothnessY)};
}

// Pitch is applied first and yaw about the upright axis after it, so looking around adds no roll.
// The pitch is negated because a positive turn about x tips the forward axis down.
engine::Quaternion PlayerCameraController::RotationOf(engine::Vector2 angles) {
  return AngleAxis(angles.x, {0, 1, 0}) * AngleAxis(-angles.y, {1, 0, 0});
}

// Corrects by one turn at most: 350 becomes -10 and -200 becomes 160, but 800 becomes 440. Exactly
// 180 and -180 stay as they are.
float PlayerCameraController::ConvertTo180Spectrum(float value) {
  if (value > 180.0f) return value - 360.0f;
  if (value < -180.0f) return value + 360.0f;
  return value;
}

engine::Vector2 PlayerCameraController::ConvertTo180Spectrum(engine::Vector2 value) {
  return {ConvertTo180Spectrum(value.x), ConvertTo180Spectrum(value.y)};
}

// Takes lower then upper limit for each axis, unlike SetClamping, which takes right, left, up,
// down. ({-60, 60}, {-30, 45}) here equals (60, -60, 45, -30) there. OnUpdate applies new limits
// on the next look frame.
void PlayerCameraController::SetClampValues(engine::Vector2 xAxis, engine::Vector2 yAxis) {
  clampLeft = xAxis.x;
  clampRight = xAxis.y;
  clampDown = yAxis.x;
  clampUp = yAxis.y;
}

void PlayerCameraController::SetClamping(float right, float left, float up, float down) {
  clampRight = right;
  clampLeft = left;
  clampUp = up;
  clampDown = down;
}

void PlayerCameraController::CallandClearCallback() {
  // Cleared first: a callback that starts the next motion keeps that motion's callback.
  Callback callback = std::exchange(_onFinishedForcingCallback, nullptr);
  if (callback) callback();
}

// Turns the node towards a target over rotationTime. A callback still waiting from an earlier
// motion is replaced without being called.
void PlayerCameraController::StartForcedRotation(const engine::Node* objectTransformToLookAt, float rotationTime,
                                                 Callback onFinishedCallback, TurnDirection direction) {
  _onHold = false;
  _forcedRotationTime = rotationTime;
  _forcedRotationTimer = 0.0f;
  _forcingRotation = true;
  const engine::Node& self = node();
  _fromRotation = self.localRotation();
  // With no target, or in VR, the target stays equal to the start.
  _toRotation = _fromRotation;
  if (objectTransformToLookAt && !VR::OXR::enabled) {
    const engine::Node* parent = self.parent();
    const engine::Quaternion parentRotation = parent ? parent->rotation() : engine::QuaternionIdentity();
    const engine::Quaternion look =
        engine::LookRotation(objectTransformToLookAt->position() - self.position(), parentRotation * engine::Vector3(0, 1, 0));
    // The look rotation is in world space, while all steps write the local rotation, so the
    // parent's rotation is taken out.
    _toRotation = glm::inverse(parentRotation) * look;
  }
  // Needs _fromRotation and _toRotation, so it has to follow both.
  ComputeMidRotation(direction);
  _originalLocalRotation = self.localRotation();
  _originalLocalPosition = self.localPosition();
  _onFinishedForcingCallback = std::move(onFinishedCallback);
}

// Records the present local pose before anything moves; StartReturningToOriginalPosition goes back
// to it. The target's world pose is converted to the parent's space, or used as it is when there
// is no parent.
void PlayerCameraController::StartForcedTransformation(const engine::Node* targetTransform, float transformationTime,
                                                       Callback onFinishedCallback, TurnDirection direction) {
  const engine::Node& self = node();
  _originalLocalPosition = self.localPosition();
  _originalLocalRotation = self.localRotation();
  engine::Vector3 toPosition = self.localPosition();
  engine::Quaternion toRotation = self.localRotation();
  if (targetTransform && !VR::OXR::enabled) {
    const engine::Node* parent = self.parent();
    toPosition = parent ? parent->InverseTransformPoint(targetTransform->position()) : targetTransform->position();
    toRotation = parent ? glm::inverse(parent->rotation()) * targetTransform->rotation() : targetTransform->rotation();
  }
  StartMovement(transformationTime, toPosition, toRotation, std::move(onFinishedCallback), direction);
}

// Uses the pose recorded by the last StartForcedRotation or StartForcedTransformation and leaves
// that record untouched. In VR the target is the present pose, so nothing is pulled back.
void PlayerCameraController::StartReturningToOriginalPosition(float transformationTime, Callback onFinishedCallback,
                                                              TurnDirection direction) {
  const bool vr = VR::OXR::enabled;
  StartMovement(transformationTime, vr ? node().localPosition() : _originalLocalPosition,
                vr ? node().localRotation() : _originalLocalRotation, std::move(onFinishedCallback), direction);
}

// Shared by the outward and the return movement. It does not touch the recorded original pose,
// which the return depends on, and it replaces any callback still waiting.
void PlayerCameraController::StartMovement(float transformationTime, const engine::Vector3& toPosition,
                                           const engine::Quaternion& toRotation, Callback onFinishedCallback,
                                           TurnDirection direction) {
  _onHold = false;
  _forcedMovementTime = transformationTime;
  _forcedMovementTimer = 0.0f;
  _forcingMovement = true;
  _fromPosition = node().localPosition();
  _fromRotation = node().localRotation();
  _toPosition = toPosition;
  _toRotation = toRotation;
  ComputeMidRotation(direction);
  _onFinishedForcingCallback = std::move(onFinishedCallback);
}

// Choosing the middle rotation chooses the side of the turn. From yaw 0 to 90 the middle is 45,
// whose forward x is positive: Right_Turn keeps it, while Left_Turn flips it to -135, so both legs
// run 135 degrees to the left. Auto flips only a middle that faces backwards in local space.
void PlayerCameraController::ComputeMidRotation(TurnDirection direction) {
  _midRotation = glm::slerp(_fromRotation, _toRotation, 0.5f);
  const engine::Vector3 forward = _midRotation * engine::Vector3(0, 0, 1);
  const bool turn = (direction == TurnDirection::Left_Turn && forward.x > 0.0f) ||
                    (direction == TurnDirection::Right_Turn && forward.x < 0.0f) ||
                    (direction == TurnDirection::Auto && forward.z < 0.0f);
  if (turn) _midRotation = _midRotation * AngleAxis(180.0f, {0, 1, 0});
}

// Each leg takes half of the progress: 0.25 is halfway to the middle rotation and 0.75 halfway
// from there to the target. At 0.5 the second leg starts exactly at the middle, so there is no
// jump.
void PlayerCameraController::StepRotation(float progress) {
  const engine::Quaternion rotation =
      progress < 0.5f ? glm::slerp(_fromRotation, _midRotation, engine::Clamp01(2.0f * progress))
                      : glm::slerp(_midRotation, _toRotation, engine::Clamp01(2.0f * (progress - 0.5f)));
  node().SetLocalRotation(rotation);
}

// Look input counts only while the cursor is locked. A controller without a registered camera may
// look; one whose camera node is inactive may not.
bool PlayerCameraController::MayLook() const {
  const RegisteredCamera* camera = registeredPlayerCamera.Get();
  return CursorUtil::IsLocked() && !_forcingRotation && !_forcingMovement &&
         (!camera || camera->node().activeInHierarchy()) && !_onHold;
}

void PlayerCameraController::OnUpdate() {
  const float deltaTime = engine::Time::deltaTime();
  if (MayLook()) {
    const engine::Vector2 smoothed = GetSmoothedInput();
    _smoothedCursorPosition = smoothed;
    // The angles are summed and clamped here and the node's rotation is rebuilt from them, so a
    // rotation written to the node by other code lasts only until the next look frame.
    CurrentRotation += smoothed;
    CurrentRotation.x = engine::Clamp(CurrentRotation.x, clampLeft, clampRight);
    CurrentRotation.y = engine::Clamp(CurrentRotation.y, clampDown, clampUp);
    node().SetLocalRotation(RotationOf(CurrentRotation));
    return;
  }
  if (_forcingRotation && !_onHold) {
    StepRotation(RotationTimeProgress());
    _forcedRotationTimer += deltaTime;
    // The test for a time of zero or less comes first to avoid dividing by it; such a motion ends
    // in its first update. The timer grows after the step, so the exact target is set by the
    // finishing method.
    if (_forcedRotationTime <= 0.0f || _forcedRotationTimer / _forcedRotationTime >= 1.0f) FinishForcedRotation();
  }
  // _onHold is read again because the rotation may have just finished. If its callback started a
  // movement, that cleared the hold and the movement takes its first step in this same frame.
  if (_forcingMovement && !_onHold) {
    const float progress = MovementTimeProgress();
    node().SetLocalPosition(engine::Slerp(_fromPosition, _toPosition, progress));
    StepRotation(progress);
    _forcedMovementTimer += deltaTime;
    if (_forcedMovementTime <= 0.0f || _forcedMovementTimer / _forcedMovementTime >= 1.0f) FinishForcedMovement();
  }
}

void PlayerCameraController::FinishForcedRotation() {
  _forcedRotationTime = 0.0f;
  _forcedRotationTimer = 0.0f;
  _forcingRotation = false;
  node().SetLocalRotation(_toRotation);
  const engine::Vector3 euler = node().localEulerAngles();
  // Carries the reached pose over into the look angles, so that looking resumes from there. Local
  // angles of x = 350 and y = 270 become a yaw of -90 and a pitch of 10.
  CurrentRotation = {ConvertTo180Spectrum(euler.y), -ConvertTo180Spectrum(euler.x)};
  // Rebuilt from the two angles, which drops any roll now instead of on the first look frame.
  node().SetLocalRotation(RotationOf(CurrentRotation));
  // Clears the smoothing, so that input from before the turn does not drift into the next look.
  _cursorPosition = engine::Vector2(0.0f);
  _smoothedCursorPosition = engine::Vector2(0.0f);
  // Set before the event and the callback, because either may start the next motion, which clears
  // it. Set afterwards, it would freeze that motion.
  _onHold = true;
  onStoppedForcingRotation.Invoke();
  CallandClearCallback();
}

// Snaps to the exact target pose, since the last step may fall short of it. Unlike the end of a
// forced rotation, this leaves CurrentRotation alone, so the look angles from before the movement
// still apply.
void PlayerCameraController::FinishForcedMovement() {
  _forcedMovementTime = 0.0f;
  _forcedMovementTimer = 0.0f;
  _forcingMovement = false;
  node().SetLocalRotation(_toRotation);
  node().SetLocalPosition(_toPosition);
  _cursorPosition = engine::Vector2(0.0f);
  _smoothedCursorPosition = engine::Vector2(0.0f);
  _onHold = true;
  // Listeners hear of the end before the one-time callback does, and both find the movement state
  // already reset.
  onStoppedForcingMovement.Invoke();
  CallandClearCallback();
}

}  // namespace Roadmoor
