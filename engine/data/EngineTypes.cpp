/*
 * Registers the engine's own node, animation, timeline and particle types with the reflection
 * registry, each under a fixed text name with the fields that content may set. The names are what
 * content files are matched against, so they are a file format: a C++ member can be renamed
 * freely, but a changed string no longer matches existing content. It has to run before content
 * using these types is read, since an unregistered type is not found. Smaller types come before
 * the ones built from them, as with conditions, transitions, states and layers.
 */
#include "engine/data/EngineTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideControllerAsset.h"
#include "engine/core/Node.h"
#include "engine/data/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

void RegisterEngineTypes() {
  // The only method registered here. A bound event in content can therefore call SetActive on a
  // node, while another method name on a plain node is refused by ReadPersistentCall unless it is
  // registered elsewhere.
  Reflect<Node>("engine.Node").Method("SetActive", &Node::SetActive);

  // Enums are registered as pairs of name and value. A new enumerator needs its own pair here
  // before content can name it.
  RegisterEnum<WrapMode>("engine.WrapMode", {{"Default", WrapMode::Default},
                                             {"Once", WrapMode::Once},
                                             {"Loop", WrapMode::Loop},
                                             {"ClampForever", WrapMode::ClampForever}});
  RegisterEnum<DirectorWrapMode>("engine.DirectorWrapMode", {{"Hold", DirectorWrapMode::Hold},
                                                             {"Loop", DirectorWrapMode::Loop},
                                                             {"None", DirectorWrapMode::None}});
  // The third argument of Field is a default value, here 0 for time. Fields such as functionName
  // are registered without one.
  Reflect<AnimationEvent>("engine.AnimationEvent")
      .Field("time", &AnimationEvent::time, 0.0f)
      .Field("functionName", &AnimationEvent::functionName);
  // The events list is made of the AnimationEvent type registered just above, so an entry in a
  // clip has the fields "time" and "functionName".
  Reflect<AnimationClip>("engine.AnimationClip")
      .Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length, 0.0f)
      .Field("wrapMode", &AnimationClip::wrapMode, WrapMode::Default)
      .Field("legacy", &AnimationClip::legacy, false)
      .Field("events", &AnimationClip::events);
  RegisterEnum<AnimatorControllerParameterType>("engine.AnimatorControllerParameterType",
                                                {{"Float", AnimatorControllerParameterType::Float},
                                                 {"Int", AnimatorControllerParameterType::Int},
                                                 {"Bool", AnimatorControllerParameterType::Bool},
                                                 {"Trigger", AnimatorControllerParameterType::Trigger}});
  // These names belong to the "mode" field of a condition, whose default below is If.
  RegisterEnum<AnimatorConditionMode>("engine.AnimatorConditionMode", {{"If", AnimatorConditionMode::If},
                                                                       {"IfNot", AnimatorConditionMode::IfNot},
                                                                       {"Greater", AnimatorConditionMode::Greater},
                                                                       {"Less", AnimatorConditionMode::Less},
                                                                       {"Equals", AnimatorConditionMode::Equals},
                                                                       {"NotEqual", AnimatorConditionMode::NotEqual}});
  // There is one default field for each kind of number or flag, and "type" is a separate field
  // that starts as Float; nothing here ties the two together.
  Reflect<AnimatorControllerParameter>("engine.AnimatorControllerParameter")
      .Field("name", &AnimatorControllerParameter::name)
      .Field("type", &AnimatorControllerParameter::type, AnimatorControllerParameterType::Float)
      .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat, 0.0f)
      .Field("defaultInt", &AnimatorControllerParameter::defaultInt, 0)
      .Field("defaultBool", &AnimatorControllerParameter::defaultBool, false);
  Reflect<AnimatorCondition>("engine.AnimatorCondition")
      .Field("mode", &AnimatorCondition::mode, AnimatorConditionMode::If)
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("threshold", &AnimatorCondition::threshold, 0.0f);
  // With the defaults, hasExitTime is false while exitTime is 1, so content that wants an exit
  // time has to set the flag as well as the number.
  Reflect<AnimatorStateTransition>("engine.AnimatorStateTransition")
      .Field("destinationState", &AnimatorStateTransition::destinationState)
      .Field("conditions", &AnimatorStateTransition::conditions)
      .Field("hasExitTime", &AnimatorStateTransition::hasExitTime, false)
      .Field("exitTime", &AnimatorStateTransition::exitTime, 1.0f);
  // A state carries its own length, loop and speed beside its clip, and they default to 1, false
  // and 1 whatever the clip holds.
  Reflect<AnimatorState>("engine.AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("length", &AnimatorState::length, 1.0f)
      .Field("loop", &AnimatorState::loop, false)
      .Field("speed", &AnimatorState::speed, 1.0f)
      .Field("transitions", &AnimatorState::transitions)
      .Field("clip", &AnimatorState::clip)
      .Field("behaviours", &AnimatorState::behaviours);
  // Transitions appear at two levels: those listed in a state, and these, listed for the layer as
  // a whole.
  Reflect<AnimatorControllerLayer>("engine.AnimatorControllerLayer")
      .Field("name", &AnimatorControllerLayer::name)
      .Field("states", &AnimatorControllerLayer::states)
      .Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions)
      .Field("ikPass", &AnimatorControllerLayer::ikPass, false);
  using Parameters = std::vector<AnimatorControllerParameter> AnimatorControllerAsset::*;
  using Layers = std::vector<AnimatorControllerLayer> AnimatorControllerAsset::*;
  // A pointer to an inherited member has the base class in its type. The casts fix the class as
  // AnimatorControllerAsset, so Field gets a member pointer of the type being registered. The
  // registered name is shorter than the C++ class name, and content must use the registered one.
  Reflect<AnimatorControllerAsset>("engine.AnimatorController")
      .Field("parameters", static_cast<Parameters>(&AnimatorControllerAsset::parameters))
      .Field("layers", static_cast<Layers>(&AnimatorControllerAsset::layers));
  using Override = AnimatorOverrideControllerAsset::Override;
  // The nested type gets a dotted name of its own, as the elements of the "overrides" list below
  // are objects with a "slot" and a "clip".
  Reflect<Override>("engine.AnimatorOverrideController.Override")
      .Field("slot", &Override::slot)
      .Field("clip", &Override::clip);
  Reflect<AnimatorOverrideControllerAsset>("engine.AnimatorOverrideController")
      .Field("controller", &AnimatorOverrideControllerAsset::controller)
      .Field("overrides", &AnimatorOverrideControllerAsset::overrides);
  // The content name "overrideController" stands for the member overrideControllerAsset; the two
  // differ, so searching the code for the content name does not lead to the member.
  Reflect<Animator>("engine.Animator")
      .Field("controller", &Animator::controller)
      .Field("overrideController", &Animator::overrideControllerAsset);
  // The wrap mode can be set both here and on the clip, and both start as Default.
  Reflect<Animation>("engine.Animation")
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically, true)
      .Field("wrapMode", &Animation::wrapMode, WrapMode::Default);
  // Registered by name alone, with no fields of its own here; the same holds for TimelineAsset
  // below.
  Reflect<TimelineClip>("engine.TimelineClip");
  Reflect<TrackAsset>("engine.TrackAsset").Field("clips", &TrackAsset::clips);
  Reflect<TimelineAsset>("engine.TimelineAsset");
  // Without settings in content, a director starts with Hold and with playOnAwake true.
  Reflect<PlayableDirector>("engine.PlayableDirector")
      .Field("playableAsset", &PlayableDirector::playableAsset)
      .Field("extrapolationMode", &PlayableDirector::extrapolationMode, DirectorWrapMode::Hold)
      .Field("playOnAwake", &PlayableDirector::playOnAwake, true);
  // The speed modifier defaults to 1 while the three axes default to 0 and the whole block to
  // disabled, so content has to set "enabled" too when it gives velocities.
  Reflect<ParticleVelocityOverLifetime>("engine.ParticleVelocityOverLifetime")
      .Field("enabled", &ParticleVelocityOverLifetime::enabled, false)
      .Field("x", &ParticleVelocityOverLifetime::x, 0.0f)
      .Field("y", &ParticleVelocityOverLifetime::y, 0.0f)
      .Field("z", &ParticleVelocityOverLifetime::z, 0.0f)
      .Field("speedModifier", &ParticleVelocityOverLifetime::speedModifier, 1.0f);
  // The velocity block is a nested object with the fields registered just above, so its defaults
  // are set there and not here.
  Reflect<ParticleSystem>("engine.ParticleSystem")
      .Field("duration", &ParticleSystem::duration, 5.0f)
      .Field("loop", &ParticleSystem::loop, true)
      .Field("startLifetime", &ParticleSystem::startLifetime, 5.0f)
      .Field("rateOverTime", &ParticleSystem::rateOverTime, 10.0f)
      .Field("maxParticles", &ParticleSystem::maxParticles, 1000)
      .Field("playOnAwake", &ParticleSystem::playOnAwake, true)
      .Field("startSizeMultiplier", &ParticleSystem::startSizeMultiplier, 1.0f)
      .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime);
}

}  // namespace engine
