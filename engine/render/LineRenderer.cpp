/*
 * Keeps the points in one vector whose size is the line's count, so changing the count keeps the
 * points that still fit.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0.0f));
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  // The span must not view this line's own points, because assign overwrites them while reading.
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3(0.0f);
}

}  // namespace engine
