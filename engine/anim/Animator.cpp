/*
 * Runs a layered state machine and tells components and state behaviours what happens in it.
 * Install builds the run-time lists from a controller; they hold plain pointers into it, so
 * controller_ must keep it alive as long as they are filled. The parameter setters store values
 * that take effect later, when the world's AnimationStep calls Advance. That moves each layer's
 * time, calls clip events, tries transitions and announces an entered state, with the
 * inverse-kinematics pass last.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationStep.h"
#include "engine/anim/AnimatorOverrideControllerAsset.h"
#include "engine/core/Log.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, so a hash may be stored in data.
  std::uint32_t hash = 2166136261u;
  // Unsigned char keeps bytes above 127 from being sign-extended into the hash, and the unsigned
  // product wraps modulo 2^32.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // Hashes from 2^31 up come out negative, so a negative id is as valid as any other.
  return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  return Animator::StringToHash(name) == shortNameHash;
}

void Animator::SetRuntimeAnimatorController(AnimatorControllerPtr controller) {
  override_.reset();
  Install(std::move(controller));
}

// A null argument leaves the animator with no controller at all, not with the previous one.
void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> controller) {
  override_ = std::move(controller);
  Install(override_ ? override_->runtimeAnimatorController() : nullptr);
}

void Animator::Install(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  // These entries point into the controller just replaced, so none may outlive the swap. Parameter
  // values and layer times start afresh as well.
  layers_.clear();
  parameters_.clear();
  behaviours_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    // All parameter types share one float: a Bool is 1 or 0, an Int of 3 is 3.0, and a Trigger
    // starts at 0 whatever defaults it declares. Ints are exact up to 16777216.
    const float value = p.type == AnimatorControllerParameterType::Float ? p.defaultFloat
                        : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.defaultInt)
                        : p.type == AnimatorControllerParameterType::Bool && p.defaultBool ? 1.0f
                                                                                           : 0.0f;
    parameters_.push_back({&p, value, StringToHash(p.name)});
  }
  for (const auto& layer : controller_->layers) {
    // The first state listed is the entry state; a layer without states keeps null, which Advance
    // passes over.
    layers_.push_back({layer.states.empty() ? nullptr : &layer.states.front(), 0.0f, true});
    // Cloned per animator, so the prototypes in a shared controller aren't called themselves. The
    // state pointer stored beside each clone is what Announce matches on.
    for (const auto& state : layer.states)
      for (const auto& prototype : state.behaviours)
        if (prototype) behaviours_.push_back({&state, prototype->Clone()});
  }
}

AnimationClipPtr Animator::SlotClip(const AnimatorState& state) const {
  return override_ && !state.clip.empty() ? override_->Get(state.clip) : nullptr;
}

float Animator::Length(const AnimatorState& state) const {
  const AnimationClipPtr clip = SlotClip(state);
  return clip ? clip->length : state.length;
}

AnimationClipPtr Animator::GetCurrentAnimatorClip(int layer) const {
  if (layer < 0 || layer >= layerCount() || !layers_[static_cast<std::size_t>(layer)].state) return nullptr;
  return SlotClip(*layers_[static_cast<std::size_t>(layer)].state);
}

std::size_t Animator::BoneIndex(HumanBodyBones bone) {
  switch (bone) {
    case HumanBodyBones::LeftFoot:
      return 0;
    case HumanBodyBones::RightFoot:
      return 1;
    case HumanBodyBones::LeftHand:
      return 2;
    case HumanBodyBones::RightHand:
      return 3;
  }
  return 0;
}

void Animator::Enter(LayerState& layer, const AnimatorControllerLayer& definition, std::string_view state,
                     float time) {
  for (const auto& s : definition.states) {
    if (s.name == state) {
      layer.state = &s;
      layer.time = time;
      layer.announce = true;
      return;
    }
  }
}

// A negative layer searches all of them and takes the first that has the state, so one call
// changes one layer at most. The state's behaviours hear of it in the next Advance, not here.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const auto& definition = controller_->layers[static_cast<std::size_t>(i)];
    for (const auto& s : definition.states) {
      if (s.name != stateName) continue;
      LayerState& current = layers_[static_cast<std::size_t>(i)];
      stopped_ = false;
      // Minus infinity means that no time was asked for: the current state carries on, another
      // starts at 0. A finite value is a fraction, so 0.5 of a 2 second state starts at 1 second.
      const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
      if (keep && current.state == &s) return;
      current.state = &s;
      current.time = keep ? 0.0f : normalizedTime * Length(s);
      current.announce = true;
      return;
    }
  }
  Log::Warning("Animator.GotoState: State could not be found", this);
}

float Animator::Normalized(const LayerState& layer) const {
  const float length = Length(*layer.state);
  if (length <= 0.0f) return 1.0f;
  const float n = layer.time / length;
  // At 4.5 seconds of a 2 second state n is 2.25: a loop reports 0.25, any other state 2.25, past
  // its end.
  return layer.state->loop ? n - std::floor(n) : n;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || !layers_[static_cast<std::size_t>(layer)].state) return {};
  const LayerState& current = layers_[static_cast<std::size_t>(layer)];
  return {.shortNameHash = StringToHash(current.state->name),
          .normalizedTime = Normalized(current),
          .length = Length(*current.state),
          .speed = current.state->speed,
          .loop = current.state->loop};
}

const Animator::Parameter* Animator::FindParameter(std::string_view name,
                                                   AnimatorControllerParameterType type) const {
  for (const auto& p : parameters_)
    if (p.declared->name == name && p.declared->type == type) return &p;
  return nullptr;
}

Animator::Parameter* Animator::Writable(std::string_view name, AnimatorControllerParameterType type) {
  auto* p = const_cast<Parameter*>(FindParameter(name, type));
  if (!p) Log::Warning("Parameter '" + std::string(name) + "' does not exist.", this);
  return p;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = Writable(name, AnimatorControllerParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto* p = Writable(name, AnimatorControllerParameterType::Float)) p->value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto* p = Writable(name, AnimatorControllerParameterType::Int)) p->value = static_cast<float>(value);
}
// Stays set over frames until a transition naming it is taken, ResetTrigger clears it or a
// controller is installed.
void Animator::SetTrigger(std::string_view name) {
  if (auto* p = Writable(name, AnimatorControllerParameterType::Trigger)) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = Writable(name, AnimatorControllerParameterType::Trigger)) p->value = 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Bool);
  return p && p->value != 0.0f;
}
const Animator::Parameter* Animator::FindParameter(int hash, AnimatorControllerParameterType type) const {
  for (const auto& p : parameters_)
    if (p.hash == hash && p.declared->type == type) return &p;
  return nullptr;
}
void Animator::SetFloat(int id, float value) {
  if (auto* p = const_cast<Parameter*>(FindParameter(id, AnimatorControllerParameterType::Float)))
    p->value = value;
  else
    Log::Warning("Parameter hash " + std::to_string(id) + " does not exist.", this);
}
float Animator::GetFloat(int id) const {
  const Parameter* p = FindParameter(id, AnimatorControllerParameterType::Float);
  return p ? p->value : 0.0f;
}
int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < controller_->layers.size(); ++i)
    if (controller_->layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}
void Animator::SetLayerWeight(int layerIndex, float weight) {
  if (layerIndex >= 0 && layerIndex < layerCount()) layers_[static_cast<std::size_t>(layerIndex)].weight = weight;
}
float Animator::GetLayerWeight(int layerIndex) const {
  return layerIndex >= 0 && layerIndex < layerCount() ? layers_[static_cast<std::size_t>(layerIndex)].weight : 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Float);
  return p ? p->value : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = FindParameter(name, AnimatorControllerParameterType::Int);
  return p ? static_cast<int>(p->value) : 0;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const Parameter* p = nullptr;
  for (const auto& candidate : parameters_)
    if (candidate.declared->name == condition.parameter) p = &candidate;
  if (!p) return false;
  switch (condition.mode) {
    case AnimatorConditionMode::If:
      return p->value != 0.0f;
    case AnimatorConditionMode::IfNot:
      return p->value == 0.0f;
    case AnimatorConditionMode::Greater:
      return p->value > condition.threshold;
    case AnimatorConditionMode::Less:
      return p->value < condition.threshold;
    case AnimatorConditionMode::Equals:
      return p->value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
      return p->value != condition.threshold;
  }
  return false;
}

bool Animator::TryTransition(LayerState& layer, const AnimatorControllerLayer& definition) {
  auto fires = [&](const AnimatorStateTransition& t) {
    // Uses the running time, not the wrapped one: exitTime 1.5 on a 2 second loop waits until 3
    // seconds, midway through the second cycle.
    if (t.hasExitTime && layer.time < t.exitTime * Length(*layer.state)) return false;
    for (const auto& c : t.conditions)
      if (!Holds(c)) return false;
    return true;
  };
  auto take = [&](const AnimatorStateTransition& t) {
    // Uses up the triggers that the conditions name. Layers are tried in order and share the
    // parameters, so a later layer no longer sees a trigger taken here.
    for (const auto& c : t.conditions)
      for (auto& p : parameters_)
        if (p.declared->name == c.parameter && p.declared->type == AnimatorControllerParameterType::Trigger)
          p.value = 0.0f;
    Enter(layer, definition, t.destinationState, 0.0f);
  };
  // Any-state transitions go before the state's own, and in each list the first that fires wins.
  // Returning at once means at most one transition per layer and step.
  for (const auto* list : {&definition.anyStateTransitions, &layer.state->transitions}) {
    for (const auto& t : *list) {
      if (fires(t)) {
        take(t);
        return true;
      }
    }
  }
  return false;
}

void Animator::Announce(int layer) {
  LayerState& current = layers_[static_cast<std::size_t>(layer)];
  if (!current.announce) return;
  // Cleared before the calls, so a behaviour that calls Play on this layer sets it anew and the
  // new state is announced in the next step.
  current.announce = false;
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layer);
  const AnimatorState* state = current.state;
  // By index: a behaviour may install another controller, which rebuilds the list.
  for (std::size_t i = 0; i < behaviours_.size(); ++i)
    if (behaviours_[i].state == state) behaviours_[i].instance->OnStateEnter(*this, info, layer);
}

void Animator::CallEvents(const LayerState& layer, float from, float to) {
  const AnimationClipPtr clip = SlotClip(*layer.state);
  if (!clip || clip->events.empty() || to <= from) return;
  const float length = clip->length;
  // In a loop the floor must rise: with length 2 and an event at 0.5, going from 2.4 to 2.6 takes
  // it from 0 to 1. Without a loop the interval is open at from and closed at to, so an event on
  // the boundary of two steps is called once.
  for (const auto& e : clip->events) {
    // A looping state passes each event once per cycle.
    const bool passed = layer.state->loop && length > 0.0f
                            ? std::floor((to - e.time) / length) > std::floor((from - e.time) / length)
                            : from < e.time && e.time <= to;
    if (!passed) continue;
    bool handled = false;
    for (const auto& component : node().components()) {
      auto* handler = dynamic_cast<IAnimationEventHandler*>(component.get());
      // The call stands left of ||, so every active handler gets the event even after one has
      // handled it.
      if (handler && component->isActiveAndEnabled()) handled = handler->OnAnimationEvent(e.functionName) || handled;
    }
    if (!handled)
      Log::Error("AnimationEvent '" + e.functionName + "' on animation '" + clip->name + "' has no receiver!",
                 this);
  }
}

void Animator::RunIKPass() {
  for (int i = 0; i < layerCount(); ++i) {
    if (!controller_->layers[static_cast<std::size_t>(i)].ikPass) continue;
    for (const auto& component : node().components()) {
      auto* handler = dynamic_cast<IAnimatorIKHandler*>(component.get());
      if (handler && component->isActiveAndEnabled()) handler->OnAnimatorIK(i);
    }
  }
}

void Animator::Awake() {
  // A controller set before Awake wins over both assets, and the override asset wins over the
  // plain one. The aliasing pointer shares ownership with the asset, which so stays alive while
  // installed.
  if (overrideControllerAsset && !controller_)
    SetOverrideController(overrideControllerAsset);
  else if (controller && !controller_)
    Install(AnimatorControllerPtr(controller, controller.get()));
  AnimationStep::ForCurrentWorld().Add(*this);
}

void Animator::OnDestroy() { AnimationStep::ForCurrentWorld().Remove(*this); }

void Animator::Advance(float frameTime) {
  // While stopped, no layer moves and no events, transitions or inverse-kinematics handlers run.
  if (stopped_) return;
  const float dt = frameTime * speed_;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerState& layer = layers_[i];
    if (!layer.state) continue;
    const float before = layer.time;
    layer.time += dt * layer.state->speed;
    // The order matters: events in the time just passed belong to the old state, so they are
    // called before a transition can replace it. Announce comes last, so a state entered in this
    // step is told at once.
    CallEvents(layer, before, layer.time);
    TryTransition(layer, controller_->layers[i]);
    Announce(static_cast<int>(i));
  }
  if (controller_) RunIKPass();
}

}  // namespace engine
