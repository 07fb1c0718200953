#pragma once

#include <algorithm>
#include <cmath>

namespace Roadmoor {

// Chunk index of a world coordinate: to the nearest integer, halves to even, held within
// the int range (callers clamp it to their grid).
inline int NearestChunk(float offset, int chunkSize) {
  const double n = std::nearbyint(static_cast<double>(offset) / chunkSize);
  return std::isnan(n) ? 0 : static_cast<int>(std::clamp(n, -1e8, 1e8));
}

}  // namespace Roadmoor
