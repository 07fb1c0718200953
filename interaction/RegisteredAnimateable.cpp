/*
 * Forwards narrative calls to the node's animator. Speed and parameter calls leave its enabled
 * flag alone; only playing a state turns on an animator that was disabled at creation.
 */
#include "interaction/RegisteredAnimateable.h"

namespace Roadmoor {

void RegisteredAnimateable::Awake() {
  RegisteredAssetBase::Awake();
  // Fetched after the base's Awake, which may already have registered this object.
  myAnimator = node().GetComponent<engine::Animator>();
  if (enableOnlyForState && myAnimator) myAnimator->SetEnabled(false);
}

// A node without an animator is scene data gone wrong; every call then does nothing.
void RegisteredAnimateable::PlayAnimationState(std::string_view stateToPlay) {
  if (!myAnimator) return;
  if (enableOnlyForState) myAnimator->SetEnabled(true);
  // The start time of 0 is given explicitly, so asking for the state that is already playing
  // starts it over.
  myAnimator->Play(stateToPlay, 0, 0.0f);
}

void RegisteredAnimateable::SetAnimatorSpeed(float targetSpeed) {
  if (myAnimator) myAnimator->SetSpeed(targetSpeed);
}

void RegisteredAnimateable::SetBoolParameter(std::string_view parameterToSet, bool targetValue) {
  if (myAnimator) myAnimator->SetBool(parameterToSet, targetValue);
}

void RegisteredAnimateable::SetFloatParameter(std::string_view parameterToSet, float targetValue) {
  if (myAnimator) myAnimator->SetFloat(parameterToSet, targetValue);
}

void RegisteredAnimateable::SetIntParameter(std::string_view parameterToSet, int targetValue) {
  if (myAnimator) myAnimator->SetInteger(parameterToSet, targetValue);
}

void RegisteredAnimateable::SetTriggerParameter(std::string_view parameterToSet) {
  if (myAnimator) myAnimator->SetTrigger(parameterToSet);
}

}  // namespace Roadmoor
