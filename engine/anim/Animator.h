#pragma once
// Animator: runs an AnimatorController. Each layer is in one state whose time advances by
// the scaled frame time × speed × the state's speed in the frame's animation step
// (AnimationStep.h), while the animator is enabled on an active node; then the first
// transition whose conditions hold is taken (triggers it tests are used up). Parameters are
// set by name or by the name's hash; a name the controller does not declare with that type
// logs a warning and changes nothing. Layers are found by name and carry a weight (1 when
// installed); the weight is kept only, as nothing is blended.
// A state entered (the default states when a controller is installed, Play, a transition)
// is announced to its behaviours in the next animation step, after the layer's step. With an
// override controller a filled slot gives its state the slot clip's length, and the clip's
// events call OnAnimationEvent on the enabled handlers of the node as the state's time
// passes them. After the step, each layer with an inverse-kinematics pass calls
// OnAnimatorIK on those handlers; the goals they set are recorded.
// What this stand-in cannot do: blending, root motion, posing bones, solving the goals.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorOverrideControllerAsset;

struct AnimatorStateInfo {
  int shortNameHash = 0;
  // Time in state / length: past 1 for a finished state that does not loop.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;
  [[nodiscard]] bool IsName(std::string_view name) const;
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
// The humanoid bones the avatar maps (hands and feet).
enum class HumanBodyBones { LeftFoot = 5, RightFoot = 6, LeftHand = 17, RightHand = 18 };

// Components on the animator's node that take part in its inverse-kinematics pass.
class IAnimatorIKHandler {
 public:
  virtual ~IAnimatorIKHandler() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

// Components on the animator's node that clips' animation events call by function name.
class IAnimationEventHandler {
 public:
  virtual ~IAnimationEventHandler() = default;
  // False when the handler has no function of that name.
  virtual bool OnAnimationEvent(std::string_view functionName) = 0;
};

class Animator : public Component {
 public:
  static int StringToHash(std::string_view name);

  // Installs the controller: every layer enters its first state and the parameters take
  // their defaults.
  void SetRuntimeAnimatorController(AnimatorControllerPtr controller);
  [[nodiscard]] const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
  // Installs the override's base controller and plays its slot clips.
  void SetOverrideController(std::shared_ptr<AnimatorOverrideController> controller);
  [[nodiscard]] const std::shared_ptr<AnimatorOverrideController>& overrideController() const {
    return override_;
  }
  // This animator's copies of the behaviours of type T, states in controller order.
  template <class T>
  [[nodiscard]] std::vector<T*> GetBehaviours() const {
    std::vector<T*> found;
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.instance.get())) found.push_back(t);
    return found;
  }

  [[nodiscard]] float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  [[nodiscard]] int layerCount() const { return static_cast<int>(layers_.size()); }
  // The layer's index; -1 when the controller has no layer of that name.
  [[nodiscard]] int GetLayerIndex(std::string_view layerName) const;
  // An index past the layers changes nothing and reads 0.
  void SetLayerWeight(int layerIndex, float weight);
  [[nodiscard]] float GetLayerWeight(int layerIndex) const;

  // The controller from content, installed at Awake; an override controller from content
  // is installed instead when one is named.
  std::shared_ptr<AnimatorControllerAsset> controller;
  std::shared_ptr<AnimatorOverrideControllerAsset> overrideControllerAsset;

  // Plays the state on the layer (-1: the first layer that has it) from normalizedTime;
  // negative infinity keeps the time when the state is already current, else starts at 0.
  void Play(std::string_view stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  // Holds every layer where it is (no time, events or transitions) until the next Play.
  void StopPlayback() { stopped_ = true; }
  [[nodiscard]] bool isStopped() const { return stopped_; }
  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The override clip the layer's state plays; null without one.
  [[nodiscard]] AnimationClipPtr GetCurrentAnimatorClip(int layer) const;

  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = weight; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = weight; }
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position) { Goal(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { Goal(goal).rotation = rotation; }
  [[nodiscard]] float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  [[nodiscard]] float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
  [[nodiscard]] Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  [[nodiscard]] Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }

  // The avatar's bone mapping: null for a bone the rig does not map.
  [[nodiscard]] Node* GetBoneTransform(HumanBodyBones bone) const { return bones_[BoneIndex(bone)].Get(); }
  void SetBoneTransform(HumanBodyBones bone, Node* node) { bones_[BoneIndex(bone)] = node; }

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);  // id: StringToHash of the name
  void SetInteger(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  [[nodiscard]] bool GetBool(std::string_view name) const;
  [[nodiscard]] float GetFloat(std::string_view name) const;
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] int GetInteger(std::string_view name) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class AnimationStep;
  void Advance(float frameTime);

  struct Parameter {
    const AnimatorControllerParameter* declared;
    float value;  // bools and triggers as 0 / 1, ints exactly representable
    int hash;
  };
  struct LayerState {
    const AnimatorState* state = nullptr;
    float time = 0.0f;
    bool announce = false;  // entered since the last step
    float weight = 1.0f;
  };
  struct Behaviour {
    const AnimatorState* state;
    std::unique_ptr<StateMachineBehaviour> instance;
  };
  struct IKGoal {
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    Vector3 position{0.0f};
    Quaternion rotation = QuaternionIdentity();
  };

  void Install(AnimatorControllerPtr controller);
  [[nodiscard]] float Length(const AnimatorState& state) const;
  [[nodiscard]] AnimationClipPtr SlotClip(const AnimatorState& state) const;
  void Announce(int layer);
  void CallEvents(const LayerState& layer, float from, float to);
  void RunIKPass();
  [[nodiscard]] IKGoal& Goal(AvatarIKGoal goal) { return goals_[static_cast<std::size_t>(goal)]; }
  [[nodiscard]] const IKGoal& Goal(AvatarIKGoal goal) const { return goals_[static_cast<std::size_t>(goal)]; }
  [[nodiscard]] static std::size_t BoneIndex(HumanBodyBones bone);

  [[nodiscard]] const Parameter* FindParameter(std::string_view name,
                                               AnimatorControllerParameterType type) const;
  [[nodiscard]] const Parameter* FindParameter(int hash, AnimatorControllerParameterType type) const;
  Parameter* Writable(std::string_view name, AnimatorControllerParameterType type);
  [[nodiscard]] bool Holds(const AnimatorCondition& condition) const;
  // Takes the first transition that may fire from the layer's state; true when one did.
  bool TryTransition(LayerState& layer, const AnimatorControllerLayer& definition);
  void Enter(LayerState& layer, const AnimatorControllerLayer& definition, std::string_view state,
             float time);
  [[nodiscard]] float Normalized(const LayerState& layer) const;

  AnimatorControllerPtr controller_;
  std::shared_ptr<AnimatorOverrideController> override_;
  std::vector<Behaviour> behaviours_;
  std::array<IKGoal, 4> goals_{};
  std::array<Ref<Node>, 4> bones_{};
  std::vector<LayerState> layers_;
  std::vector<Parameter> parameters_;
  float speed_ = 1.0f;
  bool stopped_ = false;
};

}  // namespace engine
