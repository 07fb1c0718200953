#pragma once
// Animator: runs an AnimatorController. Each layer is in one state whose time advances by
// the scaled frame time × speed × the state's speed in the frame's animation step
// (AnimationStep.h), while the animator is enabled on an active node; then the first
// transition whose conditions hold is taken (triggers it tests are used up). Parameters are
// set by name; a name the controller does not declare with that type logs a warning and
// changes nothing.
// What this stand-in cannot do: blending, root motion, inverse kinematics.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;
  // Time in state / length: past 1 for a finished state that does not loop.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;
  [[nodiscard]] bool IsName(std::string_view name) const;
};

class Animator : public Component {
 public:
  static int StringToHash(std::string_view name);

  // Installs the controller: every layer enters its first state and the parameters take
  // their defaults.
  void SetRuntimeAnimatorController(AnimatorControllerPtr controller);
  [[nodiscard]] const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }

  [[nodiscard]] float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  [[nodiscard]] int layerCount() const { return static_cast<int>(layers_.size()); }

  // Plays the state on the layer (-1: the first layer that has it) from normalizedTime;
  // negative infinity keeps the time when the state is already current, else starts at 0.
  void Play(std::string_view stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  [[nodiscard]] bool GetBool(std::string_view name) const;
  [[nodiscard]] float GetFloat(std::string_view name) const;
  [[nodiscard]] int GetInteger(std::string_view name) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class AnimationStep;
  void Advance(float dt);
  struct Parameter {
    const AnimatorControllerParameter* declared;
    float value;  // bools and triggers as 0 / 1, ints exactly representable
  };
  struct LayerState {
    const AnimatorState* state = nullptr;
    float time = 0.0f;
  };

  [[nodiscard]] const Parameter* FindParameter(std::string_view name,
                                               AnimatorControllerParameterType type) const;
  Parameter* Writable(std::string_view name, AnimatorControllerParameterType type);
  [[nodiscard]] bool Holds(const AnimatorCondition& condition) const;
  // Takes the first transition that may fire from the layer's state; true when one did.
  bool TryTransition(LayerState& layer, const AnimatorControllerLayer& definition);
  void Enter(LayerState& layer, const AnimatorControllerLayer& definition, std::string_view state,
             float time);
  [[nodiscard]] static float Normalized(const LayerState& layer);

  AnimatorControllerPtr controller_;
  std::vector<LayerState> layers_;
  std::vector<Parameter> parameters_;
  float speed_ = 1.0f;
};

}  // namespace engine
