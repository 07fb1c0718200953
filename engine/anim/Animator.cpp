#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationStep.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, so a hash may be stored in data.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  return Animator::StringToHash(name) == shortNameHash;
}

void Animator::SetRuntimeAnimatorController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  layers_.clear();
  parameters_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    const float value = p.type == AnimatorControllerParameterType::Float ? p.defaultFloat
                        : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.defaultInt)
                        : p.type == AnimatorControllerParameterType::Bool && p.defaultBool ? 1.0f
                                                                                           : 0.0f;
    parameters_.push_back({&p, value});
  }
  for (const auto& layer : controller_->layers)
    layers_.push_back({layer.states.empty() ? nullptr : &layer.states.front(), 0.0f});
}

void Animator::Enter(LayerState& layer, const AnimatorControllerLayer& definition, std::string_view state,
                     float time) {
  for (const auto& s : definition.states) {
    if (s.name == state) {
      layer.state = &s;
      layer.time = time;
      return;
    }
  }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  for (int i = 0; i < layerCount(); ++i) {
    if (layer >= 0 && i != layer) continue;
    const auto& definition = controller_->layers[static_cast<std::size_t>(i)];
    for (const auto& s : definition.states) {
      if (s.name != stateName) continue;
      LayerState& current = layers_[static_cast<std::size_t>(i)];
      const bool keep = std::isinf(normalizedTime) && normalizedTime < 0.0f;
      if (keep && current.state == &s) return;
      current.state = &s;
      current.time = keep ? 0.0f : normalizedTime * s.length;
      return;
    }
  }
  Log::Warning("Animator.GotoState: State could not be found", this);
}

float Animator::Normalized(const LayerState& layer) {
  const float length = layer.state->length;
  if (length <= 0.0f) return 1.0f;
  const float n = layer.time / length;
  return layer.state->loop ? n - std::floor(n) : n;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || !layers_[static_cast<std::size_t>(layer)].state) return {};
  const LayerState& current = layers_[static_cast<std::size_t>(layer)];
  return {.shortNameHash = StringToHash(current.state->name),
          .normalizedTime = Normalized(current),
          .length = current.state->length,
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
    if (t.hasExitTime && layer.time < t.exitTime * layer.state->length) return false;
    for (const auto& c : t.conditions)
      if (!Holds(c)) return false;
    return true;
  };
  auto take = [&](const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions)
      for (auto& p : parameters_)
        if (p.declared->name == c.parameter && p.declared->type == AnimatorControllerParameterType::Trigger)
          p.value = 0.0f;
    Enter(layer, definition, t.destinationState, 0.0f);
  };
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

void Animator::Awake() { AnimationStep::ForCurrentWorld().Add(*this); }

void Animator::OnDestroy() { AnimationStep::ForCurrentWorld().Remove(*this); }

void Animator::Advance(float frameTime) {
  const float dt = frameTime * speed_;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    LayerState& layer = layers_[i];
    if (!layer.state) continue;
    layer.time += dt * layer.state->speed;
    TryTransition(layer, controller_->layers[i]);
  }
}

}  // namespace engine
