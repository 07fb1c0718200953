/*
 * Converts an ambient probe between the engine's value and a flat list of floats for storage, and
 * moves probes to and from the render settings. Saving reads the engine's probe into the working
 * value, then rebuilds the stored list from it. Converting back tolerates a list of the wrong
 * length.
 */
#include "ride/lighting/SphericalHarmonicsAsset.h"

#include "engine/render/RenderSettings.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

using engine::SphericalHarmonicsL2;

SerializableSphericalHarmonics::SerializableSphericalHarmonics(const SphericalHarmonicsL2& sh)
    : coefficients(kCount) {
  // Channel 1, basis 2 lands at element 1 * 9 + 2 = 11.
  for (int c = 0; c < SphericalHarmonicsL2::kChannels; ++c)
    for (int k = 0; k < SphericalHarmonicsL2::kCoefficients; ++k)
      coefficients[c * SphericalHarmonicsL2::kCoefficients + k] = sh(c, k);
}

SphericalHarmonicsL2 SerializableSphericalHarmonics::ToHarmonics() const {
  SphericalHarmonicsL2 sh;
  for (int c = 0; c < SphericalHarmonicsL2::kChannels; ++c)
    for (int k = 0; k < SphericalHarmonicsL2::kCoefficients; ++k) {
      const auto i = static_cast<std::size_t>(c * SphericalHarmonicsL2::kCoefficients + k);
      // The bound is tested here too, so a short list converts even if OnAfterDeserialize has not
      // padded it.
      sh(c, k) = i < coefficients.size() ? coefficients[i] : 0.0f;
    }
  return sh;
}

void SerializableSphericalHarmonics::OnAfterDeserialize() {
  if (coefficients.size() == kCount) return;
  Tarnwick::Dbg::LogError("Spherical harmonics hold " + std::to_string(coefficients.size()) + " coefficients instead of " +
                          std::to_string(kCount) + "; the missing ones read as 0.");
  // A longer list is cut to kCount by the same call.
  coefficients.resize(kCount, 0.0f);
}

void SphericalHarmonicsAsset::SaveCurrentLighting() {
  harmonicsL2 = engine::RenderSettings::ambientProbe();
  harmonics = SerializableSphericalHarmonics(harmonicsL2);
}

void SphericalHarmonicsAsset::RestoreCurrentLighting() const { engine::RenderSettings::SetAmbientProbe(harmonicsL2); }

SphericalHarmonicsL2 SphericalHarmonicsAsset::GetHarmonicsFromLightSettings() { return engine::RenderSettings::ambientProbe(); }

void SphericalHarmonicsAsset::RestoreLighting(const SphericalHarmonicsL2& sh) { engine::RenderSettings::SetAmbientProbe(sh); }

SphericalHarmonicsL2 SphericalHarmonicsAsset::Interpolate(const SphericalHarmonicsL2& a, const SphericalHarmonicsL2& b,
                                                          float t) {
  // Outside 0..1 this extrapolates: from 2 to 4 at t = 1.5 gives 2 * -0.5 + 4 * 1.5 = 5.
  return a * (1.0f - t) + b * t;
}

}  // namespace Roadmoor
