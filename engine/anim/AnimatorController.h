#pragma once
// AnimatorController: the state machine an Animator runs, as a shared read-only asset:
// parameters with their defaults, and layers of states with a length in seconds and
// transitions on parameter conditions and exit times. Transitions are instant.
#include <memory>
#include <string>
#include <vector>

namespace engine {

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
  std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;                         // the first is the default state
  std::vector<AnimatorStateTransition> anyStateTransitions;  // tried before the state's own
};

struct AnimatorController {
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
