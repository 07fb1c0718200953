#include "vr/VR_LookDirectionFollower.h"

#include "engine/core/Node.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

void VR_LookDirectionFollower::Awake() { staticInstance = this; }

void VR_LookDirectionFollower::OnDestroy() {
  if (staticInstance.Get() == this) staticInstance = nullptr;
}

bool VR_LookDirectionFollower::IsIndicatorRequired(std::string_view objectName, std::string_view eventName) {
  return objectName == "RearViewMirror" || objectName == "ScarecrowPhoto" || eventName == "Hint" ||
         eventName == "Guess";
}

void VR_LookDirectionFollower::ActivateIndicator(RegisteredInteractable& target,
                                                 engine::Delegate<void()> onPlayerLook,
                                                 std::string_view interactionObjectName,
                                                 std::string_view interactionName) {
  if (!IsIndicatorRequired(interactionObjectName, interactionName)) return;
  if (interactionObjectName == "RearViewMirror") isLookAtEvent = true;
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
    listenedGuess_ = &target;
    target.onClicked.AddListener({this, &VR_LookDirectionFollower::OnInteractableChanged});
  } else {
    ActivateIndicator(&target.node());
    if (interactionObjectName == "ScarecrowPhoto") DeactivateIndicator(scarecrowPhotoIndicatorDuration);
  }
}

void VR_LookDirectionFollower::ActivateIndicator(engine::Node* target, bool lookAtEvent) {
  isLookAtEvent = lookAtEvent;
  ActivateIndicator(target);
}

void VR_LookDirectionFollower::ActivateIndicator(engine::Node* target) {
  isActive = true;
  target_ = target;
}

void VR_LookDirectionFollower::DeactivateIndicator() {
  StopRoutine(delay_);
  delay_ = {};
  Clear();
}

void VR_LookDirectionFollower::Clear() {
  isActive = false;
  isLookAtEvent = false;
  target_ = nullptr;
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
  const engine::Ref<engine::Node> kept(target);
  co_await engine::WaitSeconds(delay);
  delay_ = {};
  ActivateIndicator(kept.Get());
}

engine::Routine VR_LookDirectionFollower::DeactivateAfter(float delay) {
  co_await engine::WaitSeconds(delay);
  delay_ = {};
  Clear();
}

}  // namespace Roadmoor
