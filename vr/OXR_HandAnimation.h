#pragma once
// OXR_HandAnimation: poses a hand's fingers from its controller: grip bends the hand ("Flex"),
// the trigger pinches ("Pinch"), and touching the trigger or any thumb control lowers the
// pointing and thumb layers. Each pose moves towards its reading by 1 / anim_frames a frame;
// a negative reading (no action) leaves its pose where it is.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/input/actions/InputActionReference.h"

namespace Roadmoor::VR {

class OXR_HandAnimation : public engine::Component {
 public:
  static constexpr const char* POINT_LAYER = "Point Layer";
  static constexpr const char* THUMB_LAYER = "Thumb Layer";
  static constexpr const char* FLEX = "Flex";
  static constexpr const char* PINCH = "Pinch";

  engine::Ref<engine::Animator> m_animator;
  std::shared_ptr<engine::actions::InputActionReference> gripButton;
  std::shared_ptr<engine::actions::InputActionReference> triggerButton;
  std::shared_ptr<engine::actions::InputActionReference> triggerTouchButton;
  std::shared_ptr<engine::actions::InputActionReference> primaryButton;
  std::shared_ptr<engine::actions::InputActionReference> secondaryButton;
  std::shared_ptr<engine::actions::InputActionReference> stickButton;
  float anim_frames = 4.0f;  // frames for a full pose change
  float gripState = 0.0f;
  float triggerState = 0.0f;
  float triggerCapState = 0.0f;
  float thumbCapState = 0.0f;

  void AnimateHand(float inputValue, float& state);
  // The four readings; -1 for one whose action is missing.
  void ReadVRControllerInputs(float& grip, float& trigger, float& triggerTouch, float& thumbTouch) const;
  // The largest of the primary, secondary and stick touches.
  [[nodiscard]] float GetThumbCapTouchValue() const;

  [[nodiscard]] int pointLayerIndex() const { return pointLayer_; }
  [[nodiscard]] int thumbLayerIndex() const { return thumbLayer_; }

  static void Describe(engine::TypeBuilder<OXR_HandAnimation>& t) {
    using H = OXR_HandAnimation;
    t.Field("m_animator", &H::m_animator)
        .Field("gripButton", &H::gripButton)
        .Field("triggerButton", &H::triggerButton)
        .Field("triggerTouchButton", &H::triggerTouchButton)
        .Field("primaryButton", &H::primaryButton)
        .Field("secondaryButton", &H::secondaryButton)
        .Field("stickButton", &H::stickButton)
        .Field("anim_frames", &H::anim_frames, 4.0f);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  int pointLayer_ = -1;
  int thumbLayer_ = -1;
  int flexHash_ = -1;
  int pinchHash_ = -1;
  bool warnedFrames_ = false;
};

}  // namespace Roadmoor::VR
