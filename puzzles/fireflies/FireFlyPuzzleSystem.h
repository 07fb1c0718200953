#pragma once
// FireFlyPuzzleSystem: the swarm leads the car through the night; once it has arrived, a photo
// of it with the magic camera solves the puzzle.
//   start      listens to "Fireflies.Arrived" and to the photo (targetInteractable + "." +
//              targetInteraction); starts the swarm, sends "Puzzle.Started"; the car jumps to
//              carJumpNode (when named) and takes carSpeed over 1 s; the magic camera is raised
//   per frame  the swarm steps with the car's alignment of the frame before; lead mode: the car
//              goes as fast as it is aligned behind the swarm; follow mode: as fast as it is
//              far from followTransform (full speed at followDistance)
//   arrival    the photo interaction is switched on, onFirefliesArrived raised
//   StartFollow  a second swarm is followed with the camera lowered until "Puzzle.Continue"
//   photo      solves; the camera's "PhotoTaken" animation sends sendWhenPhotoTakenFinished and
//              sendEventOnPhotoToDashboard at its first animation event
// Without a car the car's part is skipped; without the interactable the photo event still solves.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"
#include "puzzles/RegisteredPuzzleSystem.h"
#include "ride/SpeedValue.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace Roadmoor {

class AnimationEventCaller;
class FireFlySystem;
class RegisteredInteractable;
class RegisteredSoundEmitter;
namespace Car {
class RegisteredCarController;
}

class FireFlyPuzzleSystem : public RegisteredPuzzleSystem {
 public:
  static constexpr const char* STARTED_EVENT = "Puzzle.Started";
  static constexpr const char* CONTINUE_EVENT = "Puzzle.Continue";
  static constexpr const char* CAMERA_EFFECT = "MagicCamera";
  static constexpr float START_SPEED_SECONDS = 1.0f;

  // Set in the editor.
  engine::BoundEvent<> onFirefliesArrived;
  engine::Ref<FireFlySystem> fireflySystem;
  std::string targetInteractable;
  std::string targetInteraction;
  std::string carJumpNode;
  Car::SpeedValue carSpeed;
  bool dynamicSpeedAdjustment = true;
  engine::Ref<FireFlySystem> followfireflySystem;
  float followDistance = 0.0f;
  engine::Ref<engine::Node> magicCameraObject;
  engine::Ref<engine::Node> photoInCamera;
  std::string sendWhenPhotoTakenFinished = "MagicCamBackToDashboard";
  std::string sendEventOnPhotoToDashboard = "PhotoToDashboard";
  std::string _fireflySoundEvent;
  engine::Ref<RegisteredSoundEmitter> _fireflySoundEmitter;
  std::string _cameraZoomInSoundEvent = "event:/ride_2/sd/puzzle/magic_camera_zoom";
  std::string _cameraTakePhotoSoundEvent = "event:/ride_2/sd/puzzle/magic_camera_take_photo";
  engine::Ref<RegisteredSoundEmitter> _cameraSoundEmitter;

  engine::Ref<engine::Node> followTransform;
  engine::Ref<RegisteredInteractable> interactable;
  engine::Ref<engine::Animator> magicCameraAnimator;
  engine::Ref<AnimationEventCaller> camEventCaller;
  engine::Ref<Car::RegisteredCarController> carController;
  bool isFinished = false;
  float dotCar = 0.0f;

  void StartPuzzle() override;
  void UpdatePuzzle() override;
  // Sends the photo's event: the photo is taken at the queue's next drain.
  void FastForwardPuzzle() override;

  // For editor binding, typically to onFirefliesArrived.
  void StartFollow(engine::Ref<engine::Node> node);
  void StartCamera();
  void StopCamera();
  void SetInteractableInteraction(bool enabled);
  // The end of the photo animation: its two events, once.
  void StopCameraAnimation();

  // targetInteractable + "." + targetInteraction.
  [[nodiscard]] std::string PhotoEvent() const { return targetInteractable + "." + targetInteraction; }

 protected:
  void OnDestroy() override;

 private:
  void OnFirefliesArrived(const std::string& evt);
  void OnContinue(const std::string& evt);
  void OnPhotoTaken(const std::string& evt);
  void Listen(const std::string& evt, void (FireFlyPuzzleSystem::*handler)(const std::string&), bool listen);
  void SendEvent(const std::string& evt) const;
  void ChangeCarSpeed(float duration) const;
  static void PlaySound(const engine::Ref<RegisteredSoundEmitter>& emitter, const std::string& event);
};

}  // namespace Roadmoor
