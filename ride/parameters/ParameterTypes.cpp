/*
 * Describes the parameter animator, its entries, their thirteen configuration kinds and the relay
 * to the engine's reflection, pairing string names with member pointers. It runs no animation: a
 * control value travels through the described objects later, from the animator to each entry and
 * on to the configuration its type selects. The kinds come first, then the type enumeration, the
 * entry that holds one optional configuration per kind, the animator that holds the entries, and
 * last the relay. The strings stand apart from the C++ identifiers, so renaming a member changes
 * nothing in the name registered for it.
 */
#include "ride/parameters/ParameterTypes.h"

#include "engine/data/Reflection.h"
#include "ride/parameters/ParameterAnimationRelay.h"
#include "ride/parameters/ParameterAnimator.h"

namespace Roadmoor {
namespace {

// Starts the description of a kind that shares base fields: DescribeBase adds those first, and the
// returned builder lets the caller chain the kind's own fields after them. A kind without a
// DescribeBase that accepts this builder does not compile here.
template <class Kind>
engine::TypeBuilder<Kind>& Blended(std::string name) {
  // Held by reference so that the base fields and the caller's chained fields reach the same
  // builder.
  auto& t = engine::Reflect<Kind>(std::move(name));
  Kind::DescribeBase(t);
  return t;
}

}  // namespace

void RegisterParameterTypes() {
  using Entry = ParameterAnimator::AnimateableParameter;
  using Type = Entry::ParameterType;
  // The compiler checks that the member exists and belongs to this kind, but not that the string
  // matches it, so a misspelt name would go unnoticed here.
  Blended<AnimateableParameter_MaterialPropertyFloat>("Roadmoor.AnimateableParameter_MaterialPropertyFloat")
      .Field("material", &AnimateableParameter_MaterialPropertyFloat::material)
      .Field("materialParameter", &AnimateableParameter_MaterialPropertyFloat::materialParameter);
  Blended<AnimateableParameter_MaterialPropertyColor>("Roadmoor.AnimateableParameter_MaterialPropertyColor")
      .Field("material", &AnimateableParameter_MaterialPropertyColor::material)
      .Field("materialParameter", &AnimateableParameter_MaterialPropertyColor::materialParameter);
  // The third argument, where given, is a value beside the name and member; fields holding
  // references are listed without one.
  Blended<AnimateableParameter_LightIntensity>("Roadmoor.AnimateableParameter_LightIntensity")
      .Field("light", &AnimateableParameter_LightIntensity::light)
      .Field("onOffByIntensity", &AnimateableParameter_LightIntensity::onOffByIntensity, false);
  Blended<AnimateableParameter_ParameterAnimator>("Roadmoor.AnimateableParameter_ParameterAnimator")
      .Field("animator", &AnimateableParameter_ParameterAnimator::animator);
  Blended<AnimateableParameter_ParameterAnimationRelay>(
      "Roadmoor.AnimateableParameter_ParameterAnimationRelay")
      .Field("relay", &AnimateableParameter_ParameterAnimationRelay::relay);
  Blended<AnimateableParameter_PsysDirection>("Roadmoor.AnimateableParameter_PsysDirection")
      .Field("particleSystem", &AnimateableParameter_PsysDirection::particleSystem);
  // The kind is called PsysSpeed here, while the enumerator that stands for it is PsysMoveSpeed;
  // the two names are separate strings and must each stay as they are.
  Blended<AnimateableParameter_PsysSpeed>("Roadmoor.AnimateableParameter_PsysSpeed")
      .Field("particleSystem", &AnimateableParameter_PsysSpeed::particleSystem);
  Blended<AnimateableParameter_PsysEmissionRate>("Roadmoor.AnimateableParameter_PsysEmissionRate")
      .Field("particleSystem", &AnimateableParameter_PsysEmissionRate::particleSystem);
  // No field of its own is added, so this kind's description consists of what DescribeBase
  // supplies; the same holds for the environment intensity below.
  Blended<AnimateableParameter_FogColor>("Roadmoor.AnimateableParameter_FogColor");
  Blended<AnimateableParameter_EnvironmentIntensity>("Roadmoor.AnimateableParameter_EnvironmentIntensity");
  Blended<AnimateableParameter_OverrideAmbientIntensity>(
      "Roadmoor.AnimateableParameter_OverrideAmbientIntensity")
      .Field("overrideSettings", &AnimateableParameter_OverrideAmbientIntensity::overrideSettings);
  Blended<AnimateableParameter_SphericalHarmonics>("Roadmoor.AnimateableParameter_SphericalHarmonics")
      .Field("asset", &AnimateableParameter_SphericalHarmonics::asset)
      .Field("doApply", &AnimateableParameter_SphericalHarmonics::doApply, false);
  // The one kind described without Blended: DescribeBase is not called, and the four fields listed
  // here, start and end among them, are all this function registers for it.
  engine::Reflect<AnimateableParameter_Skybox>("Roadmoor.AnimateableParameter_Skybox")
      .Field("skyboxTarget", &AnimateableParameter_Skybox::skyboxTarget)
      .Field("start", &AnimateableParameter_Skybox::start)
      .Field("end", &AnimateableParameter_Skybox::end)
      .Field("updateGI", &AnimateableParameter_Skybox::updateGI, false);

  // Lists all thirteen enumerators in the order of their numbers, 0 to 12. A new type needs its
  // line here as well as its enumerator, its optional configuration in the entry and a case in
  // GetConfig.
  engine::RegisterEnum<Type>("Roadmoor.ParameterAnimator.AnimateableParameter.ParameterType",
                             {{"MaterialPropertyFloat", Type::MaterialPropertyFloat},
                              {"LightIntensity", Type::LightIntensity},
                              {"ParameterAnimator", Type::ParameterAnimator},
                              {"PsysDirection", Type::PsysDirection},
                              {"PsysMoveSpeed", Type::PsysMoveSpeed},
                              {"FogColor", Type::FogColor},
                              {"Skybox", Type::Skybox},
                              {"EnvironmentIntensity", Type::EnvironmentIntensity},
                              {"ParameterRelay", Type::ParameterRelay},
                              {"MaterialPropertyColor", Type::MaterialPropertyColor},
                              {"PsysEmissionRate", Type::PsysEmissionRate},
                              {"SphericalHarmonics", Type::SphericalHarmonics},
                              {"OverrideAmbientIntensity", Type::OverrideAmbientIntensity}});
  // The default given for the type equals the member's initialiser, and the two should change
  // together. The configurations are optional and have no default: an entry whose type points to
  // one that is not set gets null from GetConfig, and applying it does nothing.
  engine::Reflect<Entry>("Roadmoor.ParameterAnimator.AnimateableParameter")
      .Field("type", &Entry::type, Type::ParameterAnimator)
      .Field("lightIntensityConfig", &Entry::lightIntensityConfig)
      .Field("paramAnimatorConfig", &Entry::paramAnimatorConfig)
      .Field("materialConfig", &Entry::materialConfig)
      .Field("materialColorConfig", &Entry::materialColorConfig)
      .Field("psysDirConfig", &Entry::psysDirConfig)
      .Field("psysSpeedConfig", &Entry::psysSpeedConfig)
      .Field("fogColorConfig", &Entry::fogColorConfig)
      .Field("skyboxConfig", &Entry::skyboxConfig)
      .Field("envIntensityConfig", &Entry::envIntensityConfig)
      .Field("relayConfig", &Entry::relayConfig)
      .Field("psysRateConfig", &Entry::psysRateConfig)
      .Field("harmonicsConfig", &Entry::harmonicsConfig)
      .Field("overrideAmbientIntensityConfig", &Entry::overrideAmbientIntensityConfig);
  // Only the entry list and the control value are described as fields; isCurrentlyUpdating is left
  // out because it holds true just while an application runs.
  engine::Reflect<ParameterAnimator>("Roadmoor.ParameterAnimator")
      .Field("parameters", &ParameterAnimator::parameters)
      .Field("controlValue", &ParameterAnimator::controlValue, 0.0f)
      .Method("UpdateControlValue",
              static_cast<void (ParameterAnimator::*)(float)>(&ParameterAnimator::UpdateControlValue));
  // The cast picks the overload that takes a float; the bare name would be ambiguous, since
  // UpdateControlValue also exists without a parameter.
  engine::Reflect<ParameterAnimationRelay>("Roadmoor.ParameterAnimationRelay")
      .Field("eventFloat", &ParameterAnimationRelay::eventFloat);
}

}  // namespace Roadmoor
