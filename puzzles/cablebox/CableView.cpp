/*
 * Turns two world-space points into a sampled cubic curve on a line renderer. The overload with
 * one point adds the line's own position as the start, the other places the cap, converts the
 * points if needed and derives the control points, and DrawBezier writes the samples.
 */
#include "puzzles/cablebox/CableView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/LineRenderer.h"

namespace Roadmoor {

void CableView::Awake() {
  // Kept before the first reset, which writes this position back to the cap.
  if (const engine::Node* cap = cableCapTransform.Get()) originalCableCapLocalPosition = cap->localPosition();
  ResetLineRenderer();
}

void CableView::ResetLineRenderer() {
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
  if (engine::Node* cap = cableCapTransform.Get()) cap->SetLocalPosition(originalCableCapLocalPosition);
}

void CableView::UpdateLineRenderer(const engine::Vector3& finalPosition) {
  const engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  UpdateLineRenderer(line->node().position(), finalPosition);
}

int CableView::PointCount(float distance) {
  // Distance 0.5 gives 6, raised to 10; 1.25 gives 13.5, cut to 13; 5 gives 51, lowered to 30.
  return static_cast<int>(std::trunc(std::clamp(10.0f * distance + 1.0f, 10.0f, 30.0f)));
}

void CableView::UpdateLineRenderer(engine::Vector3 startPosition, engine::Vector3 finalPosition) {
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  line->SetEnabled(true);
  // The cap takes a world position, so it is placed before finalPosition may be turned into a
  // local one.
  if (engine::Node* cap = cableCapTransform.Get()) cap->SetPosition(finalPosition);
  if (!line->useWorldSpace) {
    startPosition = line->node().InverseTransformPoint(startPosition);
    finalPosition = line->node().InverseTransformPoint(finalPosition);
  }
  const float d = glm::distance(startPosition, finalPosition);
  const engine::Vector3 h(d / 2.0f, 0.0f, 0.0f);
  // From (0,0,0) to (4,3,0), d is 5 and h.x is 2.5: p1 is (2.5,0,0) and p2 is (1.5,3,0).
  const engine::Vector3 p1 = startPosition.x < finalPosition.x ? startPosition + h : startPosition - h;
  DrawBezier(PointCount(d), startPosition, p1, finalPosition - h, finalPosition);
}

void CableView::DrawBezier(int count, const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                           const engine::Vector3& p3) {
  engine::LineRenderer* line = lineRenderer.Get();
  if (!line) return;
  line->SetPositionCount(count);
  for (int i = 0; i + 1 < count; ++i)
    line->SetPosition(i, XY(static_cast<float>(i) / static_cast<float>(count), p0, p1, p2, p3));
  if (count > 0) line->SetPosition(count - 1, p3);
}

engine::Vector3 CableView::XY(float t, const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                              const engine::Vector3& p3) {
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace Roadmoor
