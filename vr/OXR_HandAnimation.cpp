/*
 * Turns controller readings into hand poses: each Update reads the inputs, moves four stored
 * states towards them by limited steps and passes the states to the animator. A reading of -1
 * stands for a missing action and leaves its pose alone. Start has to look up the layers and
 * hashes before Update uses them.
 */
#include "vr/OXR_HandAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Roadmoor::VR {
namespace {
float HandAnimationReading(const std::shared_ptr<engine::actions::InputActionReference>& reference) {
  const auto action = reference ? reference->action() : nullptr;
  return action ? action->ReadValueFloat() : -1.0f;
}
}  // namespace

void OXR_HandAnimation::Start() {
  if (m_animator) {
    pointLayer_ = m_animator->GetLayerIndex(POINT_LAYER);
    thumbLayer_ = m_animator->GetLayerIndex(THUMB_LAYER);
  }
  flexHash_ = engine::Animator::StringToHash(FLEX);
  pinchHash_ = engine::Animator::StringToHash(PINCH);
}

void OXR_HandAnimation::Update() {
  float grip = -1.0f, trigger = -1.0f, triggerTouch = -1.0f, thumbTouch = -1.0f;
  ReadVRControllerInputs(grip, trigger, triggerTouch, thumbTouch);
  engine::Animator* animator = m_animator.Get();
  if (grip >= 0.0f) {
    AnimateHand(grip, gripState);
    if (animator) animator->SetFloat(flexHash_, gripState);
  }
  if (trigger >= 0.0f) {
    AnimateHand(trigger, triggerState);
    if (animator) animator->SetFloat(pinchHash_, triggerState);
  }
  if (triggerTouch >= 0.0f) {
    AnimateHand(triggerTouch, triggerCapState);
    // The weight is inverted: a finger resting on the trigger (state 1) takes the layer out, a
    // lifted one (state 0) brings it in fully.
    if (animator) animator->SetLayerWeight(pointLayer_, 1.0f - triggerCapState);
  }
  if (thumbTouch >= 0.0f) {
    AnimateHand(thumbTouch, thumbCapState);
    if (animator) animator->SetLayerWeight(thumbLayer_, 1.0f - thumbCapState);
  }
}

void OXR_HandAnimation::AnimateHand(float inputValue, float& state) {
  // Also true for NaN, and keeps the division below from dividing by zero.
  if (!(anim_frames > 0.0f)) {
    if (!warnedFrames_) {
      warnedFrames_ = true;
      engine::Log::Warning("OXR_HandAnimation on '" + node().name() +
                               "': anim_frames is not above 0, poses follow their readings at once",
                           this);
    }
    state = inputValue;
    return;
  }
  // A step per call, not per second: with anim_frames at 4, a reading that jumps from 0 to 1 is
  // followed as 0.25, 0.5, 0.75, 1. Clamping to inputValue prevents overshoot.
  const float step = 1.0f / anim_frames;
  if (inputValue > state)
    state = std::max(std::min(state + step, inputValue), 0.0f);
  else if (inputValue < state)
    state = std::min(std::max(state - step, inputValue), 1.0f);
  else
    state = inputValue;
}

void OXR_HandAnimation::ReadVRControllerInputs(float& grip, float& trigger, float& triggerTouch,
                                               float& thumbTouch) const {
  grip = HandAnimationReading(gripButton);
  trigger = HandAnimationReading(triggerButton);
  triggerTouch = HandAnimationReading(triggerTouchButton);
  thumbTouch = GetThumbCapTouchValue();
}

float OXR_HandAnimation::GetThumbCapTouchValue() const {
  // The strongest of the three counts. A missing action's -1 loses to a real reading of 0 or more,
  // so the thumb is left alone only when all three are missing.
  return std::max({HandAnimationReading(primaryButton), HandAnimationReading(secondaryButton),
                   HandAnimationReading(stickButton)});
}

}  // namespace Roadmoor::VR
