#pragma once
// PlayerCameraController: the player's look around the car in the flat-screen game, and the
// forced look, move and return motions the narrative starts. It sits on a node of its own;
// the engine camera hangs below it and turns with it.
//   creation        a camera on its own node is a misplacement: "PlayerCameraComponent can
//                   not be on the same SceneNode as a Camera component!" to the engine log,
//                   then the application quits; otherwise it takes the input and settings
//                   services, names itself the controller of registeredPlayerCamera and asks
//                   for the cursor locked and hidden (unlocked and shown when destroyed)
//   enabled         outside VR its step runs on the general update hub (frame step 4), also
//                   while the game is paused; forced motions advance only there
//   step            free look while the cursor is locked, nothing is forced, the camera is
//                   not on hold and its registered camera (if any) is active; else the forced
//                   rotation, then the forced movement, each from the progress before this
//                   frame's time, so the finish sets the exact target
// Angles: CurrentRotation.x turns about the parent's up axis (positive to the right), .y
// about its right axis (positive looks up); the local rotation of (x, y) is yaw first, then
// pitch, no roll. A finished forced rotation reads its angles back from the local Euler
// angles of the engine (z, then x, then y): x = the angle about y, y = minus the angle
// about x, each in [-180, 180]. A forced motion of 0 s or less finishes at its next step.
// Main thread only.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/references/HierarchyReferenceBase.h"

namespace Tarnwick::Persistence {
class SettingsService;
}

namespace Roadmoor {

class InputService;
class RegisteredCamera;

class PlayerCameraController : public engine::Component {
 public:
  enum class TurnDirection { Auto = 0, Left_Turn = 1, Right_Turn = 2 };
  using Callback = std::function<void()>;

  // The look input of this frame, smoothed; leaves the smoothed value of the last step.
  [[nodiscard]] engine::Vector2 GetSmoothedInput();
  // The look speed factor for the input service's last input type.
  [[nodiscard]] float CameraSpeed();

  void StartForcedRotation(const engine::Node* objectTransformToLookAt, float rotationTime,
                           Callback onFinishedCallback, TurnDirection direction = TurnDirection::Auto);
  void StartForcedTransformation(const engine::Node* targetTransform, float transformationTime,
                                 Callback onFinishedCallback, TurnDirection direction = TurnDirection::Auto);
  void StartReturningToOriginalPosition(float transformationTime, Callback onFinishedCallback,
                                        TurnDirection direction = TurnDirection::Auto);
  // True gives free look back; false holds the camera.
  void SetPlayerControl(bool value) { _onHold = !value; }
  void CallandClearCallback();
  // xAxis: left, right; yAxis: down, up.
  void SetClampValues(engine::Vector2 xAxis, engine::Vector2 yAxis);
  void SetClamping(float right, float left, float up, float down);
  void ResetClamping() { SetClamping(90.0f, -90.0f, 60.0f, -70.0f); }
  [[nodiscard]] static float ConvertTo180Spectrum(float value);
  [[nodiscard]] static engine::Vector2 ConvertTo180Spectrum(engine::Vector2 value);
  // The local rotation for free-look angles.
  [[nodiscard]] static engine::Quaternion RotationOf(engine::Vector2 angles);

  [[nodiscard]] float RotationTimeProgress() const {
    return _forcedRotationTime != 0.0f ? _forcedRotationTimer / _forcedRotationTime : 0.0f;
  }
  [[nodiscard]] float MovementTimeProgress() const {
    return _forcedMovementTime != 0.0f ? _forcedMovementTimer / _forcedMovementTime : 0.0f;
  }
  [[nodiscard]] bool OnHold() const { return _onHold; }
  [[nodiscard]] bool ForcingRotation() const { return _forcingRotation; }
  [[nodiscard]] bool ForcingMovement() const { return _forcingMovement; }
  [[nodiscard]] const engine::Quaternion& MidRotation() const { return _midRotation; }

  // The per-frame step; the hub calls it.
  void OnUpdate();

  // Set in the editor.
  engine::Ref<RegisteredCamera> registeredPlayerCamera;
  float deadZoneX = 0.1f, deadZoneY = 0.1f;
  float sensitivityX = 2.0f, sensitivityY = 2.0f;
  float smoothnessX = 0.2f, smoothnessY = 0.2f;
  float clampRight = 90.0f, clampLeft = -90.0f;
  float clampUp = 60.0f, clampDown = -70.0f;
  engine::Event<> onStoppedForcingRotation{"PlayerCameraController.onStoppedForcingRotation"};
  engine::Event<> onStoppedForcingMovement{"PlayerCameraController.onStoppedForcingMovement"};

  engine::Vector2 CurrentRotation{0.0f};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ComputeMidRotation(TurnDirection direction);
  void StepRotation(float progress);
  void FinishForcedRotation();
  void FinishForcedMovement();
  void StartMovement(float transformationTime, const engine::Vector3& toPosition, const engine::Quaternion& toRotation,
                     Callback onFinishedCallback, TurnDirection direction);
  [[nodiscard]] bool MayLook() const;

  engine::Vector2 _cursorPosition{0.0f};
  engine::Vector2 _smoothedCursorPosition{0.0f};
  bool _onHold = false;
  Callback _onFinishedForcingCallback;
  bool _forcingRotation = false;
  float _forcedRotationTime = 0.0f, _forcedRotationTimer = 0.0f;
  bool _forcingMovement = false;
  float _forcedMovementTime = 0.0f, _forcedMovementTimer = 0.0f;
  engine::Quaternion _fromRotation = engine::QuaternionIdentity();
  engine::Quaternion _midRotation = engine::QuaternionIdentity();
  engine::Quaternion _toRotation = engine::QuaternionIdentity();
  engine::Vector3 _fromPosition{0.0f}, _toPosition{0.0f};
  engine::Vector3 _originalLocalPosition{0.0f};
  engine::Quaternion _originalLocalRotation = engine::QuaternionIdentity();
  engine::Ref<InputService> _inputService;
  engine::Ref<Tarnwick::Persistence::SettingsService> _settingsService;
  bool _subscribed = false;
  bool _reportedMissingConfig = false;
};

class PlayerCameraControllerHierarchyReference
    : public Cindervale::Utility::HierarchyReferenceBase<PlayerCameraController> {};

}  // namespace Roadmoor
