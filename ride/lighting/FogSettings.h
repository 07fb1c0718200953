#pragma once
// FogSettings: the fog of a light setup, written to the engine's render settings.
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/render/RenderSettings.h"

namespace Roadmoor {

struct FogSettings {
  bool enableFog = false;
  engine::Color fogColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::FogMode fogMode = engine::FogMode::Linear;
  float start = 0.0f;
  float end = 0.0f;
  float density = 0.0f;

  // Switch first, then colour, mode, start, end and density.
  void Apply() const;

  // Which fields the editor shows.
  [[nodiscard]] bool _isLinearFog() const { return enableFog && fogMode == engine::FogMode::Linear; }
  [[nodiscard]] bool _isDensityFog() const { return enableFog && fogMode != engine::FogMode::Linear; }

  static void Describe(engine::TypeBuilder<FogSettings>& t);
};

}  // namespace Roadmoor
