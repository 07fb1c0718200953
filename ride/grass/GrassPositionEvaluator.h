#pragma once
// GrassPositionEvaluator: where the bake may put grass: the red channel of a density mask
// over the terrain (only the first mask is sampled).
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace Roadmoor {

class GrassPositionEvaluator {
 public:
  std::shared_ptr<engine::Texture2D> densityMask;
  std::shared_ptr<engine::Texture2D> densityMask2;

  // The mask's red channel sampled bilinearly at uv; 0 without a mask.
  [[nodiscard]] static float GetDensity(const engine::Texture2D* mask, engine::Vector2 uv);
  // True when the density at uv is greater than 0.
  bool TestAgainstDensity(engine::Vector2 uv, float& density) const;
};

}  // namespace Roadmoor
