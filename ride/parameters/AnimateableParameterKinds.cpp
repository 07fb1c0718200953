/*
 * Writes animated values into materials, lights, particle systems, other animators and the global
 * render settings. Except for the skybox, each value arrives already blended: the shared base
 * class takes the control value, optionally through a curve, blends its two end points and calls
 * ApplyParam. The skybox skips that base and blends a fixed list of material properties itself.
 */
#include "ride/parameters/AnimateableParameterKinds.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "ride/parameters/ParameterAnimationRelay.h"
#include "ride/parameters/ParameterAnimator.h"

namespace Roadmoor {

using engine::Color;
using engine::RenderSettings;

void AnimateableParameter_MaterialPropertyFloat::ApplyParam(const float& value) {
  if (material && !materialParameter.empty()) material->SetFloat(materialParameter, value);
}

void AnimateableParameter_MaterialPropertyColor::ApplyParam(const Color& value) {
  if (material && !materialParameter.empty()) material->SetColor(materialParameter, value);
}

void AnimateableParameter_LightIntensity::ApplyParam(const float& value) {
  engine::Light* target = light.Get();
  if (!target) return;
  target->intensity = value;
  // A value of 0 or below switches the light off; the intensity is written either way.
  if (onOffByIntensity) target->SetEnabled(value > 0.0f);
}

void AnimateableParameter_ParameterAnimator::ApplyParam(const float& value) {
  // The target clamps the value to 0..1, and ignores it while it is applying its own entries,
  // which ends a loop of animators.
  if (ParameterAnimator* target = animator.Get()) target->UpdateControlValue(value);
}

void AnimateableParameter_ParameterAnimationRelay::ApplyParam(const float& value) {
  if (ParameterAnimationRelay* target = relay.Get()) target->Apply(value);
}

void AnimateableParameter_PsysDirection::ApplyParam(const float& value) {
  engine::ParticleSystem* target = particleSystem.Get();
  if (!target) return;
  // 0.5 turns forward to -z and 1 comes back to +z. The blend is linear, so going from 0.9 to 0.1
  // swings back through 0.5 instead of crossing the wrap.
  const engine::Vector3 direction =
      engine::QuaternionEuler({0.0f, value * 360.0f, 0.0f}) * engine::Vector3(0, 0, 1);
  target->velocityOverLifetime.x = direction.x;
  target->velocityOverLifetime.y = direction.y;
  target->velocityOverLifetime.z = direction.z;
}

void AnimateableParameter_PsysSpeed::ApplyParam(const float& value) {
  // The modifier is separate from x, y and z, so speed and direction entries on one system do not
  // overwrite each other.
  if (engine::ParticleSystem* target = particleSystem.Get())
    target->velocityOverLifetime.speedModifier = value;
}

void AnimateableParameter_PsysEmissionRate::ApplyParam(const float& value) {
  if (engine::ParticleSystem* target = particleSystem.Get()) target->rateOverTime = value;
}

void AnimateableParameter_FogColor::ApplyParam(const Color& value) { RenderSettings::SetFogColor(value); }

void AnimateableParameter_EnvironmentIntensity::ApplyParam(const float& value) {
  RenderSettings::SetAmbientIntensity(value);
}

void AnimateableParameter_OverrideAmbientIntensity::ApplyParam(const float& value) {
  if (overrideSettings) overrideSettings->ambientIntensity = value;
}

engine::SphericalHarmonicsL2 AnimateableParameter_SphericalHarmonics::Blend(
    const std::shared_ptr<SphericalHarmonicsAsset>& from, const std::shared_ptr<SphericalHarmonicsAsset>& to,
    float t) const {
  if (from && to) return SphericalHarmonicsAsset::Interpolate(from->GetHarmonics(), to->GetHarmonics(), t);
  // With a single probe t has no effect: the result is that probe unscaled.
  if (to) return to->GetHarmonics();
  if (from) return from->GetHarmonics();
  return {};
}

void AnimateableParameter_SphericalHarmonics::ApplyParam(const engine::SphericalHarmonicsL2& value) {
  // Only the working value changes; the stored one follows in OnBeforeSerialize. If asset were
  // also start or end, the next blend would read this result as its end point.
  if (asset) asset->SetHarmonics(value);
  if (doApply) RenderSettings::SetAmbientProbe(value);
}

void AnimateableParameter_Skybox::Apply(float controlValue) {
  static constexpr std::array<std::string_view, 2> COLORS{"_SkyTint", "_GroundColor"};
  static constexpr std::array<std::string_view, 5> FLOATS{"_AtmosphereThickness", "_Exposure", "_SunDisk",
                                                          "_SunSize", "_SunSizeConvergence"};
  if (!skyboxTarget || !start || !end) {
    if (!reportedMissing_)
      engine::Log::Error(
          "AnimateableParameter_Skybox needs skyboxTarget, start and end materials; nothing is applied.");
    reportedMissing_ = true;
    return;
  }
  const float t = std::clamp(controlValue, 0.0f, 1.0f);
  for (std::string_view name : COLORS) {
    const Color from = start->GetColor(name);
    skyboxTarget->SetColor(name, from + (end->GetColor(name) - from) * t);
  }
  for (std::string_view name : FLOATS) {
    // From 1 to 3 at t = 0.25 gives 1 + 2 * 0.25 = 1.5.
    const float from = start->GetFloat(name);
    skyboxTarget->SetFloat(name, from + (end->GetFloat(name) - from) * t);
  }
  // Comes after all the writes, so the update does not see a half-blended material.
  if (updateGI) RenderSettings::UpdateEnvironment();
}

}  // namespace Roadmoor
