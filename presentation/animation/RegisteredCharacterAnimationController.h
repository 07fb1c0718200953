#pragma once
// RegisteredCharacterAnimationController: drives the driver rig's animator, a body layer and
// a face layer. Idle: each layer alternates between two idle states whose clips are drawn by
// weight from its idle list when the state is entered. Gestures: a clip of the layer's list,
// named by the story, goes into the layer's triggered state (its override slot), played at
// once or through the trigger, with its foley sound. Hands and feet are pulled to their
// targets by inverse kinematics while the animated bone is near its resting place.
// Registered under its node's name; every pause sets the animator's speed to 0.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/AnimatorOverrideControllerAsset.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "framework/updates/IPausable.h"
#include "interaction/RegisteredAssetBase.h"
#include "presentation/animation/CharacterAnimationFoleySounds.h"

namespace Roadmoor {

class SoundService;

class RegisteredCharacterAnimationController
    : public RegisteredAssetBase<RegisteredCharacterAnimationController>,
      public IPausable,
      public engine::IAnimatorIKHandler {
 public:
  struct IdleAnimation {
    bool enabled = true;
    engine::AnimationClipPtr animationClip;
    float probability = 0.1f;
  };
  // Clip name to entry, in list order; the first entry of a name is kept, empty ones skipped.
  using IdleTable = std::vector<std::pair<std::string, IdleAnimation*>>;
  using ClipTable = std::vector<std::pair<std::string, engine::AnimationClipPtr>>;

  [[nodiscard]] bool HasBodyAnimation(std::string_view clipName) const;
  [[nodiscard]] bool HasFacialAnimation(std::string_view clipName) const;
  [[nodiscard]] engine::AnimationClipPtr GetBodyAnimation(std::string_view clipName) const;
  [[nodiscard]] engine::AnimationClipPtr GetFacialAnimation(std::string_view clipName) const;
  void PlayBodyAnimation(std::string_view clipName, bool immediately);
  void PlayFacialAnimation(std::string_view clipName, bool immediately);
  // Both or neither.
  void PlayFullBodyAnimation(std::string_view bodyClipName, std::string_view faceClipName, bool immediately);
  void ForceReturnToIdle();
  void SetBodyIdleAnimationSetActive(const std::vector<std::string>& clipNames, bool value);
  void SetFacialIdleAnimationSetActive(const std::vector<std::string>& clipNames, bool value);
  void SetBodyIdleState1(const engine::AnimationClipPtr& clip);
  void SetBodyIdleState2(const engine::AnimationClipPtr& clip);
  void SetFaceIdleState1(const engine::AnimationClipPtr& clip);
  void SetFaceIdleState2(const engine::AnimationClipPtr& clip);
  // Every idle clip of the layer gets weight 0, each enabled one 1 / (number enabled).
  void BodyIdleWeight();
  void FaceIdleWeight();
  void OnPause() override;
  void OnResume() override;
  // Puts a clip into the override slot currentStateClipName and plays its foley; the clip's
  // name, or "" for a null clip (which changes nothing). stateName is not used.
  std::string SetAnyState(std::string_view stateName, std::string_view currentStateClipName,
                          const engine::AnimationClipPtr& newClip);
  // A draw by weight among the table's enabled entries; null when none is drawn.
  engine::AnimationClipPtr GetRandomIdleAnimation(const IdleTable& table);
  void OnAnimatorIK(int layerIndex) override;

  [[nodiscard]] engine::Animator* animator() const { return _animator.Get(); }
  [[nodiscard]] const std::shared_ptr<engine::AnimatorOverrideController>& overrideController() const {
    return _animatorOverrideController;
  }
  [[nodiscard]] const std::string& lastIdleClipName() const { return _lastIdleClipName; }
  [[nodiscard]] const IdleTable& bodyIdleTable() const { return _bodyIdleAnimationDictionary; }
  [[nodiscard]] const IdleTable& faceIdleTable() const { return _faceIdleAnimationDictionary; }
  // The limb's current weight, in the goal order of the engine.
  [[nodiscard]] float IKWeight(engine::AvatarIKGoal goal) const;

  static void Describe(engine::TypeBuilder<RegisteredCharacterAnimationController>& t);

  // Names in the animator controller.
  std::string _bodyTrigger = "BodyTrigger";
  std::string _bodyReturnTrigger = "BodyReturnToIdleTrigger";
  std::string _faceTrigger = "FacialTrigger";
  std::string _bodyIdleState1 = "BodyIdle1";
  std::string _bodyIdleState2 = "BodyIdle2";
  std::string _bodyTriggeredState = "BodyTriggered";
  std::string _faceIdleState1 = "FaceIdle1";
  std::string _faceIdleState2 = "FaceIdle2";
  std::string _faceTriggeredState = "FaceTriggered";
  std::string _bodyIdleState1Animation = "BodyIdle1Default";
  std::string _bodyIdleState2Animation = "BodyIdle2Default";
  std::string _bodyTriggeredStateAnimation = "BodyTriggeredDefault";
  std::string _faceIdleState1Animation = "FaceIdle1Default";
  std::string _faceIdleState2Animation = "FaceIdle2Default";
  std::string _faceTriggeredStateAnimation = "FaceTriggeredDefault";

  std::vector<IdleAnimation> _bodyIdleAnimations, _faceIdleAnimations;
  std::vector<engine::AnimationClipPtr> _bodyAnimationClips, _faceAnimationClips;
  std::shared_ptr<CharacterAnimationFoleySounds> _foleySounds;
  std::shared_ptr<engine::AnimatorOverrideControllerAsset> animatorOverrideController;
  engine::Ref<engine::Node> _leftHandIKTarget, _rightHandIKTarget, _leftFootIKTarget, _rightFootIKTarget;
  engine::Ref<engine::Node> _leftHandBasePosition, _rightHandBasePosition, _leftFootBasePosition,
      _rightFootBasePosition;
  float _leftHandSnapDistance = 0.2f, _rightHandSnapDistance = 0.2f, _leftFootSnapDistance = 0.2f,
        _rightFootSnapDistance = 0.2f;
  float _ikBlendingTime = 1.0f;
  bool _sanityCheckAnimations = false;

  // Seconds: the length of the clip last put into the body's or face's triggered slot.
  float BodyAnimationLength = 0.0f;
  float FacialAnimationLength = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Limb {
    engine::AvatarIKGoal goal;
    const engine::Ref<engine::Node>* target;
    const engine::Ref<engine::Node>* basePosition;
    const float* snapDistance;
    engine::Ref<engine::Node> bone;
    float weight = 0.0f;
    bool usable = false;  // has a target, a base position and a bone
  };

  void SetBodyTriggeredState(const engine::AnimationClipPtr& clip);
  void SetFaceTriggeredState(const engine::AnimationClipPtr& clip);
  // Fills the slot without the foley (the play operations sound it once, after playing).
  bool FillSlot(std::string_view slot, const engine::AnimationClipPtr& clip);
  void PlayFoleySound(const engine::AnimationClip* clip);
  void SetIdleActive(IdleTable& table, const std::vector<std::string>& clipNames, bool value);
  static void SetIdleWeights(IdleTable& table);
  void OnBodyIdleState1Entered(const engine::AnimatorStateInfo& info, int layer);
  void OnBodyIdleState2Entered(const engine::AnimatorStateInfo& info, int layer);
  void OnFaceIdleState1Entered(const engine::AnimatorStateInfo& info, int layer);
  void OnFaceIdleState2Entered(const engine::AnimatorStateInfo& info, int layer);
  void SubscribeStateCallbacks(bool subscribe);
  void TakeLimbs();

  engine::Ref<engine::Animator> _animator;
  std::shared_ptr<engine::AnimatorOverrideController> _animatorOverrideController;
  IdleTable _bodyIdleAnimationDictionary, _faceIdleAnimationDictionary;
  ClipTable _bodyAnimationDictionary, _faceAnimationDictionary;
  std::string _bodyIdleState1ClipName, _bodyIdleState2ClipName, _bodyTriggeredStateClipName,
      _faceIdleState1ClipName, _faceIdleState2ClipName, _faceTriggeredStateClipName;
  std::array<Limb, 4> _limbs{};
  std::string _lastIdleClipName;
  engine::Ref<SoundService> _soundService;
};

}  // namespace Roadmoor
