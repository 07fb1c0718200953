#pragma once
// RegisteredAnimateable: an animator the narrative drives by name. With enableOnlyForState
// the animator is disabled at creation and stays still until the first PlayAnimationState.
// Pausable: a pause sets the animator's speed to 0 and a resume to 1, whatever speed was set
// before.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "framework/updates/IPausable.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredAnimateable : public RegisteredAssetBase<RegisteredAnimateable>, public IPausable {
 public:
  bool enableOnlyForState = true;            // set in the editor
  engine::Ref<engine::Animator> myAnimator;  // the animator on its node, taken at creation

  // Enables the animator first when enableOnlyForState, then plays the state on layer 0
  // from its start.
  void PlayAnimationState(std::string_view stateToPlay);
  void SetAnimatorSpeed(float targetSpeed);
  void SetBoolParameter(std::string_view parameterToSet, bool targetValue);
  void SetFloatParameter(std::string_view parameterToSet, float targetValue);
  void SetIntParameter(std::string_view parameterToSet, int targetValue);
  void SetTriggerParameter(std::string_view parameterToSet);

  void OnPause() override { SetAnimatorSpeed(0.0f); }
  void OnResume() override { SetAnimatorSpeed(1.0f); }

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
