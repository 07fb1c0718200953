#pragma once
// SphericalHarmonicsAsset: a stored ambient probe. `harmonics` is what the asset file keeps;
// `harmonicsL2` is the working value, filled from it after reading and copied back before
// writing.
//   {"type": "Roadmoor.SphericalHarmonicsAsset", "fields": {"harmonics": {"coefficients": [27 numbers]}}}
#include <vector>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "engine/render/SphericalHarmonics.h"

namespace Roadmoor {

// Channel c (0 red, 1 green, 2 blue), basis k (0..8) at element c * 9 + k.
struct SerializableSphericalHarmonics {
  static constexpr int kCount = engine::SphericalHarmonicsL2::kChannels * engine::SphericalHarmonicsL2::kCoefficients;

  SerializableSphericalHarmonics() : coefficients(kCount, 0.0f) {}
  explicit SerializableSphericalHarmonics(const engine::SphericalHarmonicsL2& sh);

  [[nodiscard]] engine::SphericalHarmonicsL2 ToHarmonics() const;
  // A stored list of another length logs one error; missing coefficients read as 0.
  void OnAfterDeserialize();

  std::vector<float> coefficients;
};

class SphericalHarmonicsAsset : public engine::ConfigAsset {
 public:
  [[nodiscard]] const engine::SphericalHarmonicsL2& GetHarmonics() const { return harmonicsL2; }
  void SetHarmonics(const engine::SphericalHarmonicsL2& sh) { harmonicsL2 = sh; }

  // Takes the engine's current ambient probe as this asset's value (working and stored).
  void SaveCurrentLighting();
  // Makes this asset's value the engine's ambient probe.
  void RestoreCurrentLighting() const;

  [[nodiscard]] static engine::SphericalHarmonicsL2 GetHarmonicsFromLightSettings();
  static void RestoreLighting(const engine::SphericalHarmonicsL2& sh);
  // a * (1 - t) + b * t; t is not clamped.
  [[nodiscard]] static engine::SphericalHarmonicsL2 Interpolate(const engine::SphericalHarmonicsL2& a,
                                                                const engine::SphericalHarmonicsL2& b, float t);

  void OnBeforeSerialize() { harmonics = SerializableSphericalHarmonics(harmonicsL2); }
  void OnAfterDeserialize() { harmonicsL2 = harmonics.ToHarmonics(); }

  SerializableSphericalHarmonics harmonics;
  engine::SphericalHarmonicsL2 harmonicsL2;
};

}  // namespace Roadmoor
