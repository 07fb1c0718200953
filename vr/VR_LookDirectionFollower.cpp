/*
 * Runs the arrow from activation to hiding. Activation records the target and switches the arrow's
 * node on; Update then eases the canvas offset after the head and turns only the arrow's image on
 * or off, depending on whether the target is in view. Clear is the common end: the immediate hide,
 * the delayed hide, the interactable events and the ride quit all reach it. The hint's wait and
 * the delayed hide share delay_, so scheduling a hide replaces a wait still pending.
 */
#include "vr/VR_LookDirectionFollower.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "vr/FiniteSetting.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_LookAtEventIndicator.h"
#include "vr/VR_SubtitlesReferenceHolder.h"

namespace Roadmoor {

void VR_LookDirectionFollower::Awake() { staticInstance = this; }

void VR_LookDirectionFollower::Start() {
  hintDelay = VR::FiniteSetting(hintDelay, 60.0f, *this, "VR_LookDirectionFollower", "hintDelay");
  scarecrowPhotoIndicatorDuration = VR::FiniteSetting(scarecrowPhotoIndicatorDuration, 5.0f, *this,
                                                      "VR_LookDirectionFollower", "scarecrowPhotoIndicatorDuration");
  cameraFollowSpeed = VR::FiniteSetting(cameraFollowSpeed, 7.0f, *this, "VR_LookDirectionFollower", "cameraFollowSpeed");
  if (auto* holder = engine::SceneManager::FindObjectOfType<VR_SubtitlesReferenceHolder>())
    cameraTarget = holder->subtitlesTarget;
  if (VR::OXR_Rig* rig = VR::OXR_Rig::staticRig.Get())
    if (engine::Camera* camera = rig->currentCamera()) {
      mainCamera = camera;
      cameraTransf = &camera->node();
      if (auto* canvas = GetComponent<engine::Canvas>()) canvas->worldCamera = camera;
    }
  indicator = node().GetComponentInChildren<VR_LookAtEventIndicator>(true);
  if (auto* arrow = indicator.Get()) arrow->node().SetActive(false);
  GameManager::OnQuitRide.Add({this, &VR_LookDirectionFollower::OnQuitRide});
  listensToQuit_ = true;
}

void VR_LookDirectionFollower::OnDestroy() {
  // Start may not have run before destruction; the flag tells whether there is a quit listener to
  // remove.
  if (listensToQuit_) GameManager::OnQuitRide.Remove({this, &VR_LookDirectionFollower::OnQuitRide});
  listensToQuit_ = false;
  // A newer follower may already have taken over staticInstance in its Awake, and must not be
  // cleared by the older one.
  if (staticInstance.Get() == this) staticInstance = nullptr;
}

void VR_LookDirectionFollower::OnQuitRide() {
  DeactivateIndicator();
  GameManager::OnQuitRide.Add({this, &VR_LookDirectionFollower::OnQuitRide});
}

void VR_LookDirectionFollower::Update() {
  if (!isActive) return;
  engine::Node* offset = offsetTransf.Get();
  engine::Node* head = cameraTransf.Get();
  engine::Node* follow = cameraTarget.Get();
  // Share of the remaining way covered this frame: at speed 7 and 0.02 s it is 0.14. A frame of
  // 0.2 s would give 1.4, and the clamp to 1 stops it overshooting.
  const float step = engine::Clamp01(cameraFollowSpeed * engine::Time::deltaTime());
  if (offset && head) offset->SetRotation(glm::slerp(offset->rotation(), head->rotation(), step));
  if (offset && follow) offset->SetPosition(glm::mix(offset->position(), follow->position(), step));

  VR_LookAtEventIndicator* arrow = indicator.Get();
  if (!arrow) return;
  if (IsLookingAtTarget()) {
    arrow->HideIndicator();
    arrow->isOnTarget = true;
    if (isLookAtEvent) {
      // Cleared before the call, so the event fires once and a listener that begins a new look-at
      // event keeps its flag.
      isLookAtEvent = false;
      onPlayerLookAt.Invoke();
    }
  } else {
    arrow->ShowIndicator();
    arrow->isOnTarget = false;
  }
}

bool VR_LookDirectionFollower::IsLookingAtTarget() const {
  const engine::Camera* camera = mainCamera.Get();
  const VR_LookAtEventIndicator* arrow = indicator.Get();
  if (!camera || !arrow || !arrow->lookAtEventTarget) return false;
  const engine::Vector3 view = camera->WorldToViewportPoint(arrow->lookAtEventTarget->position());
  // bottomRightRange is the lower bound and topLeftRange the upper one, for both axes. With 0.4
  // and 0.6, a view of (0.5, 0.55) counts and (0.5, 0.6) does not.
  const auto inside = [this](float v) { return v > bottomRightRange && v < topLeftRange; };
  return inside(view.x) && inside(view.y);
}

bool VR_LookDirectionFollower::IsIndicatorRequired(std::string_view objectName, std::string_view eventName) {
  return objectName == "RearViewMirror" || objectName == "ScarecrowPhoto" || eventName == "Hint" ||
         eventName == "Guess";
}

void VR_LookDirectionFollower::ActivateIndicator(RegisteredInteractable& target,
                                                 engine::Delegate<void()> onPlayerLook,
                                                 std::string_view interactionObjectName,
                                                 std::string_view interactionName) {
  // Leaves before anything changes, so a refused request keeps the target and listeners already in
  // place.
  if (!indicator || !IsIndicatorRequired(interactionObjectName, interactionName)) return;
  if (interactionObjectName == "RearViewMirror") isLookAtEvent = true;
  // Without this, a state change of the former interactable would hide the arrow of the new one.
  if (auto* previous = interactable.Get())
    previous->onStateChanged.RemoveListener({this, &VR_LookDirectionFollower::OnInteractableChanged});
  interactable = &target;
  onPlayerLookAt.RemoveAllListeners();
  if (onPlayerLook) onPlayerLookAt.AddListener(std::move(onPlayerLook));
  target.onStateChanged.AddListener({this, &VR_LookDirectionFollower::OnInteractableChanged});

  if (interactionName == "Hint") {
    DeactivateIndicator();
    delay_ = StartRoutine(ActivateAfter(hintDelay, &target.node()));
  } else if (interactionName == "Guess") {
    // Kept apart from interactable, which a later activation may replace, so that Clear can still
    // find the click listener.
    listenedGuess_ = &target;
    target.onClicked.AddListener({this, &VR_LookDirectionFollower::OnInteractableChanged});
  } else {
    ActivateIndicator(&target.node());
    if (interactionObjectName == "ScarecrowPhoto") DeactivateIndicator(scarecrowPhotoIndicatorDuration);
  }
}

// Sets the event flag but leaves the listeners of onPlayerLookAt alone, so those of an earlier
// activation are the ones called.
void VR_LookDirectionFollower::ActivateIndicator(engine::Node* target, bool lookAtEvent) {
  isLookAtEvent = lookAtEvent;
  ActivateIndicator(target);
}

void VR_LookDirectionFollower::ActivateIndicator(engine::Node* target) {
  isActive = true;
  target_ = target;
  if (auto* arrow = indicator.Get()) {
    arrow->node().SetActive(true);
    arrow->SetTarget(target);
  }
}

void VR_LookDirectionFollower::DeactivateIndicator() {
  StopRoutine(delay_);
  delay_ = {};
  Clear();
}

// Leaves delay_ to its callers: one stops the routine first, the other is that routine at its end.
void VR_LookDirectionFollower::Clear() {
  isActive = false;
  isLookAtEvent = false;
  target_ = nullptr;
  if (auto* arrow = indicator.Get()) {
    arrow->isOnTarget = false;
    arrow->node().SetActive(false);
  }
  if (auto* listened = interactable.Get())
    listened->onStateChanged.RemoveListener({this, &VR_LookDirectionFollower::OnInteractableChanged});
  if (auto* guess = listenedGuess_.Get())
    guess->onClicked.RemoveListener({this, &VR_LookDirectionFollower::OnInteractableChanged});
  listenedGuess_ = nullptr;
}

void VR_LookDirectionFollower::DeactivateIndicator(float delay) {
  StopRoutine(delay_);
  delay_ = StartRoutine(DeactivateAfter(delay));
}

engine::Routine VR_LookDirectionFollower::ActivateAfter(float delay, engine::Node* target) {
  // The node may be destroyed during the wait, so it is held as a Ref and looked up only
  // afterwards.
  const engine::Ref<engine::Node> kept(target);
  co_await engine::WaitSeconds(delay);
  delay_ = {};
  ActivateIndicator(kept.Get());
}

engine::Routine VR_LookDirectionFollower::DeactivateAfter(float delay) {
  co_await engine::WaitSeconds(delay);
  // This routine is past its wait; dropping its handle first keeps a later StopRoutine from being
  // aimed at it.
  delay_ = {};
  Clear();
}

}  // namespace Roadmoor
