/*
 * Steps a firefly swarm each frame, sets the car's speed to match and solves when the photo event
 * comes in. StartPuzzle looks up the car, the interactable and the camera's components that the
 * later handlers use, so it has to run first. From there events carry control: arrival switches on
 * the photo interaction, the photo stops the swarm and starts an animation, and that animation's
 * event sends the closing events. StartFollow swaps fireflySystem and clears
 * dynamicSpeedAdjustment, which changes both the swarm UpdatePuzzle steps and the rule it uses for
 * the speed.
 */
#include "puzzles/fireflies/FireFlyPuzzleSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "presentation/animation/AnimationEventCaller.h"
#include "presentation/audio/RegisteredSoundEmitter.h"
#include "presentation/audio/SoundEventEmitterExtensions.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/motion/CopyTransform.h"
#include "puzzles/PuzzleOutlets.h"
#include "puzzles/fireflies/FireFlySystem.h"
#include "ride/CarManager.h"
#include "ride/CarModelController.h"
#include "ride/CarSpeedController.h"
#include "ride/CarSplineController.h"
#include "ride/RegisteredCarController.h"
#include "ride/RegisteredSplineMarker.h"
#include "ui/UIManager.h"

namespace Roadmoor {

namespace {

// Null without a GameManager, so callers test the result before use.
UIManager* FireflyUI() { return GameManager::IsInstantiated() ? GameManager::Instance()->UIManager() : nullptr; }

CameraManager* FireflyCameras() { return GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr; }

}  // namespace

void FireFlyPuzzleSystem::StartPuzzle() {
  Listen(FireFlySystem::ARRIVED_EVENT, &FireFlyPuzzleSystem::OnFirefliesArrived, true);
  // PhotoEvent() is built anew at each call, so the two target names must stay unchanged until the
  // matching removal, or this registration would be left on the hub.
  Listen(PhotoEvent(), &FireFlyPuzzleSystem::OnPhotoTaken, true);

  node().SetActive(true);
  if (CopyTransform* copy = node().GetComponent<CopyTransform>()) copy->MoveNow();

  // Looked up before the swarm starts, because the arrival handler needs it to switch the
  // interaction on.
  interactable = GameManager::FindInteractable(targetInteractable);
  if (FireFlySystem* swarm = fireflySystem.Get()) swarm->StartSystem();
  SendEvent(STARTED_EVENT);

  Car::CarManager* cars = GameManager::IsInstantiated() ? GameManager::Instance()->CarManager() : nullptr;
  carController = cars ? cars->GetCar() : nullptr;
  if (Car::RegisteredCarController* car = carController.Get()) {
    if (!carJumpNode.empty())
      if (Car::RegisteredSplineMarker* marker = GameManager::FindAsset<Car::RegisteredSplineMarker>(carJumpNode).Get())
        if (Car::CarSplineController* spline = car->SplineController()) spline->JumpTo(marker);
    ChangeCarSpeed(START_SPEED_SECONDS);
  }

  StartCamera();

  if (engine::Node* camera = magicCameraObject.Get()) {
    magicCameraAnimator = camera->GetComponent<engine::Animator>();
    camEventCaller = camera->GetComponent<AnimationEventCaller>();
  }
  if (engine::Animator* animator = magicCameraAnimator.Get()) animator->StopPlayback();
  PlaySound(_fireflySoundEmitter, _fireflySoundEvent);
}

void FireFlyPuzzleSystem::UpdatePuzzle() {
  FireFlySystem* swarm = fireflySystem.Get();
  // The swarm steps first because this call refreshes averagePosition, which the alignment below
  // reads. The dotCar passed in is therefore still the value from the previous frame.
  if (swarm) swarm->UpdateSystem(dynamicSpeedAdjustment, dotCar);
  Car::RegisteredCarController* car = carController.Get();
  const Car::CarModelController* model = car ? car->ModelController() : nullptr;
  const engine::Node* body = model ? model->_carModel.Get() : nullptr;
  if (!body) return;
  if (dynamicSpeedAdjustment) {
    const engine::Vector3 centre = swarm ? swarm->averagePosition : engine::Vector3(0.0f);
    dotCar = glm::dot(engine::Normalize(body->position() - centre), body->forward());
    carSpeed = Car::SpeedValue(Car::SpeedValueType::AbsoluteMultiplier, engine::Clamp01(dotCar));
  } else {
    const engine::Node* followed = followTransform.Get();
    if (!followed) return;
    // The gap to the followed node as a share of followDistance, held to 0..1: with followDistance
    // 20, a gap of 5 gives 0.25 and a gap of 30 gives 1.
    carSpeed = Car::SpeedValue(Car::SpeedValueType::AbsoluteMultiplier,
                          engine::Clamp01(glm::distance(followed->position(), body->position()) / followDistance));
  }
  // The multiplier is worked out afresh each frame, so it is applied without a transition time.
  ChangeCarSpeed(0.0f);
}

void FireFlyPuzzleSystem::ChangeCarSpeed(float duration) const {
  const Car::RegisteredCarController* car = carController.Get();
  if (Car::CarSpeedController* speed = car ? car->SpeedController() : nullptr)
    speed->BeginSpeedChangeOverTime(carSpeed, duration);
}

// Runs once per start, since it takes itself off the hub. Each FireFlySystem sends the same
// arrival event, so a second swarm arriving after StartFollow does not come back here.
void FireFlyPuzzleSystem::OnFirefliesArrived(const std::string&) {
  // Enabled before onFirefliesArrived is raised: a listener bound to it, such as StartFollow, may
  // switch the interaction off again, and the other order would undo that.
  SetInteractableInteraction(true);
  Listen(FireFlySystem::ARRIVED_EVENT, &FireFlyPuzzleSystem::OnFirefliesArrived, false);
  onFirefliesArrived.Invoke();
}

// Sets both the single interaction and the interactable as a whole, then refreshes the UI last so
// that it is updated with both changes in place. Without an interactable nothing happens.
void FireFlyPuzzleSystem::SetInteractableInteraction(bool enabled) {
  RegisteredInteractable* target = interactable.Get();
  if (!target) return;
  target->SetInteractionEnabled(targetInteraction, enabled);
  target->SetIsInteractable(enabled);
  if (UIManager* ui = FireflyUI()) ui->UpdateInteractableUI(*target);
}

// Turns the puzzle to the second swarm, which UpdatePuzzle and OnPhotoTaken then reach through
// fireflySystem. It is not started here: UpdateSystem returns at once for a swarm on which neither
// StartSystem nor TakeOver has run. With dynamicSpeedAdjustment off, the car keeps pace with the
// node and the swarm's followers keep the speed they have.
void FireFlyPuzzleSystem::StartFollow(engine::Ref<engine::Node> node) {
  followTransform = node;
  fireflySystem = followfireflySystem;
  dynamicSpeedAdjustment = false;
  SetInteractableInteraction(false);
  StopCamera();
  Listen(CONTINUE_EVENT, &FireFlyPuzzleSystem::OnContinue, true);
}

// Gives back the camera and the photo interaction, but leaves follow mode on: the followed node,
// the second swarm and the distance-based speed all stay. StartFollow has to run again before
// another continue event is heard.
void FireFlyPuzzleSystem::OnContinue(const std::string&) {
  Listen(CONTINUE_EVENT, &FireFlyPuzzleSystem::OnContinue, false);
  StartCamera();
  SetInteractableInteraction(true);
}

void FireFlyPuzzleSystem::StartCamera() {
  if (UIManager* ui = FireflyUI()) ui->ToggleMagicCamera(true);
  if (CameraManager* cameras = FireflyCameras()) cameras->StartEffect(CAMERA_EFFECT);
  PlaySound(_cameraSoundEmitter, _cameraZoomInSoundEvent);
}

void FireFlyPuzzleSystem::StopCamera() {
  if (UIManager* ui = FireflyUI()) ui->ToggleMagicCamera(false);
  if (CameraManager* cameras = FireflyCameras()) cameras->StopEffect(CAMERA_EFFECT);
}

// Ends play and solves at once, while the closing events wait for the camera animation. The photo
// listener goes last, after which further photo events are ignored.
void FireFlyPuzzleSystem::OnPhotoTaken(const std::string&) {
  if (const RegisteredSoundEmitter* swarmSound = _fireflySoundEmitter.Get())
    SoundEventEmitterExtensions::StopEvent(swarmSound->SoundEmitter());
  PlaySound(_cameraSoundEmitter, _cameraTakePhotoSoundEvent);
  StopCamera();
  SetInteractableInteraction(false);
  // This is the second swarm once StartFollow has run.
  if (FireFlySystem* swarm = fireflySystem.Get()) swarm->StopSystem();
  SolvePuzzleSystem();
  if (engine::Node* camera = magicCameraObject.Get()) camera->SetActive(true);
  if (engine::Node* photo = photoInCamera.Get()) photo->SetActive(true);
  // Added before the animation starts, so that its first event cannot be missed.
  if (AnimationEventCaller* caller = camEventCaller.Get())
    caller->animationEvent1.AddListener({this, &FireFlyPuzzleSystem::StopCameraAnimation});
  if (engine::Animator* animator = magicCameraAnimator.Get()) animator->Play("PhotoTaken", -1, 0.0f);
  Listen(PhotoEvent(), &FireFlyPuzzleSystem::OnPhotoTaken, false);
}

// Taking the listener off and setting isFinished both hold the closing events to one sending; a
// further call only logs an error.
void FireFlyPuzzleSystem::StopCameraAnimation() {
  if (AnimationEventCaller* caller = camEventCaller.Get())
    caller->animationEvent1.RemoveListener({this, &FireFlyPuzzleSystem::StopCameraAnimation});
  if (isFinished) {
    engine::Log::Error("[FireFlyPuzzle] (" + node().name() +
                           ") StopCameraAnimation() called twice! This should never happen!",
                       this);
    return;
  }
  SendEvent(sendWhenPhotoTakenFinished);
  SendEvent(sendEventOnPhotoToDashboard);
  isFinished = true;
}

// Takes the same path as a real photo, so it has an effect here only while OnPhotoTaken is
// registered, from StartPuzzle until the first photo.
void FireFlyPuzzleSystem::FastForwardPuzzle() { SendEvent(PhotoEvent()); }

// The callbacks point at this object, so each one that Listen may have added is taken off,
// whatever stage the puzzle had reached.
void FireFlyPuzzleSystem::OnDestroy() {
  Listen(FireFlySystem::ARRIVED_EVENT, &FireFlyPuzzleSystem::OnFirefliesArrived, false);
  Listen(PhotoEvent(), &FireFlyPuzzleSystem::OnPhotoTaken, false);
  Listen(CONTINUE_EVENT, &FireFlyPuzzleSystem::OnContinue, false);
  RegisteredPuzzleSystem::OnDestroy();
}

void FireFlyPuzzleSystem::Listen(const std::string& evt, void (FireFlyPuzzleSystem::*handler)(const std::string&),
                                 bool listen) {
  NarrativeSystemManager* hub = RideRoot::NarrativeHub();
  if (!hub) return;
  const EventCallback callback(this, handler);
  // Removing first keeps a repeated request from registering the handler twice, for example when
  // StartFollow runs again before the continue event. With listen false, this removal is the whole
  // job.
  hub->eventSystem.Deregister(evt, callback);
  if (listen) hub->eventSystem.RegisterAction(evt, callback);
}

void FireFlyPuzzleSystem::SendEvent(const std::string& evt) const {
  PuzzleOutlets::SendPuzzleEvent(evt);
}

void FireFlyPuzzleSystem::PlaySound(const engine::Ref<RegisteredSoundEmitter>& emitter, const std::string& event) {
  if (const RegisteredSoundEmitter* registered = emitter.Get())
    SoundEventEmitterExtensions::PlayEvent(registered->SoundEmitter(), event);
}

}  // namespace Roadmoor
