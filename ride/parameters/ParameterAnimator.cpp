/*
 * Takes one control value, clamps it to 0..1, stores it and passes it in list order to the entries
 * that are set. Entries may drive other animators, so isCurrentlyUpdating marks a pass in
 * progress, and calls that come back during it return at once.
 */
#include "ride/parameters/ParameterAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace Roadmoor {

using Type = ParameterAnimator::AnimateableParameter::ParameterType;

IAnimateableParameterConfig* ParameterAnimator::AnimateableParameter::GetConfig(ParameterType paramType) {
  // Null means the config for the requested type is not filled, even if another type's is, so
  // callers must test the result.
  const auto set = [](auto& config) -> IAnimateableParameterConfig* { return config ? &*config : nullptr; };
  switch (paramType) {
    case Type::MaterialPropertyFloat:
      return set(materialConfig);
    case Type::LightIntensity:
      return set(lightIntensityConfig);
    case Type::ParameterAnimator:
      return set(paramAnimatorConfig);
    case Type::PsysDirection:
      return set(psysDirConfig);
    case Type::PsysMoveSpeed:
      return set(psysSpeedConfig);
    case Type::FogColor:
      return set(fogColorConfig);
    case Type::Skybox:
      return set(skyboxConfig);
    case Type::EnvironmentIntensity:
      return set(envIntensityConfig);
    case Type::ParameterRelay:
      return set(relayConfig);
    case Type::MaterialPropertyColor:
      return set(materialColorConfig);
    case Type::PsysEmissionRate:
      return set(psysRateConfig);
    case Type::SphericalHarmonics:
      return set(harmonicsConfig);
    case Type::OverrideAmbientIntensity:
      return set(overrideAmbientIntensityConfig);
  }
  // Reached by a value that matches no case.
  return nullptr;
}

void ParameterAnimator::UpdateControlValue(float newValue) {
  // A value arriving during a pass is dropped, not queued: with A driving B and B driving A, B's
  // call back into A ends here and A's controlValue stays.
  if (isCurrentlyUpdating) return;
  // Tested before the clamp, because std::clamp hands NaN straight back and would turn positive
  // infinity into 1. A refused value leaves controlValue as it was.
  if (!std::isfinite(newValue)) {
    engine::Log::Warning(
        "ParameterAnimator on '" + node().name() + "' refused a control value that is not finite.", this);
    return;
  }
  controlValue = std::clamp(newValue, 0.0f, 1.0f);
  UpdateControlValue();
}

void ParameterAnimator::UpdateControlValue() {
  if (isCurrentlyUpdating) return;
  // The flag clears even when an entry throws, so the animator is not locked for good.
  struct Applying {
    bool& flag;
    explicit Applying(bool& f) : flag(f) { flag = true; }
    ~Applying() { flag = false; }
  } applying(isCurrentlyUpdating);
  // By index: an entry may reach back into this animator, which the flag makes harmless.
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i]) parameters[i]->Apply(controlValue);
}

bool ParameterAnimator::ValidateControlValue(float /*value*/) {
  // Applies the entries again from the stored controlValue; the argument plays no part.
  UpdateControlValue();
  return true;
}

}  // namespace Roadmoor
