/*
 * Derives the chunk size and hands out one lazily made position calculator.
 */
#include "ride/grass/GrassSystemSettings.h"

namespace Roadmoor {

engine::Vector2Int GrassSystemSettings::chunkDim() const {
  return {numChunks.x > 0 ? terrainDim.x / numChunks.x : 0, numChunks.y > 0 ? terrainDim.y / numChunks.y : 0};
}

GrassPositionCalculator& GrassSystemSettings::PositionCalculator() {
  // The fields are copied once, so changing them after the first call does not reach the
  // calculator already made.
  if (!calculator_)
    calculator_ = GrassPositionCalculator{.fakeTerrainTransform = fakeTerrainTransform,
                                          .numChunks = numChunks,
                                          .terrainDim = terrainDim,
                                          .terrainPos = terrainPos};
  return *calculator_;
}

}  // namespace Roadmoor
