/*
 * Samples the density mask for the bake; the density is written even when the test fails, so
 * callers can read it.
 */
#include "ride/grass/GrassPositionEvaluator.h"

namespace Roadmoor {

float GrassPositionEvaluator::GetDensity(const engine::Texture2D* mask, engine::Vector2 uv) {
  return mask ? mask->GetPixelBilinear(uv.x, uv.y).r : 0.0f;
}

bool GrassPositionEvaluator::TestAgainstDensity(engine::Vector2 uv, float& density) const {
  density = GetDensity(densityMask.get(), uv);
  return density > 0.0f;
}

}  // namespace Roadmoor
