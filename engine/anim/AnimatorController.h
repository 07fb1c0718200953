#pragma once
// AnimatorController: the state machine an Animator runs, as a shared read-only asset:
// parameters with their defaults, and layers of states with a length in seconds and
// transitions on parameter conditions and exit times. Transitions are instant. A state names
// its clip: those names are the slots an AnimatorOverrideController fills. A state's
// behaviours are prototypes; each animator running the controller works on its own copies.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  [[nodiscard]] virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;
  // The animator entered the state that carries this behaviour on that layer.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or a trigger; the others compare a float or int with threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  // With an exit time the transition waits until the state's normalised time reaches it.
  bool hasExitTime = false;
  float exitTime = 1.0f;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds of its clip
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimatorStateTransition> transitions{};
  std::string clip{};  // the name of its clip
  std::vector<std::shared_ptr<const StateMachineBehaviour>> behaviours{};
};

struct AnimatorControllerLayer {
  std::string name{};
  std::vector<AnimatorState> states{};                         // the first is the default state
  std::vector<AnimatorStateTransition> anyStateTransitions{};  // tried before the state's own
  bool ikPass = false;  // the animator runs its inverse-kinematics pass for this layer
};

struct AnimatorController {
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
