/*
 * On waking, turns the scene's node entries into control points and writes itself into each, which
 * is the link a follower reads when it reaches a point. It also measures how sharply the way turns
 * from one spline to another, from the dot product of two unit directions.
 */
#include "engine/splines/SplineJunction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"

namespace engine::splines {

namespace {

// The way of travel leaving a point in a direction; at an end, the way of its last segment.
Vector3 WayAt(Spline& spline, SplineControlPoint& point, MovementDirection direction) {
  const bool forward = direction == MovementDirection::Forward;
  SplineControlPoint* ahead = forward ? spline.NextControlPoint(point) : spline.PreviousControlPoint(point);
  SplineControlPoint* behind = forward ? spline.PreviousControlPoint(point) : spline.NextControlPoint(point);
  // At an end of the spline nothing lies ahead, so the segment just travelled is used. On points
  // A, B, C, moving forward at C gives B to C; moving backward there gives C to B.
  SplineControlPoint* from = ahead ? &point : behind;
  SplineControlPoint* to = ahead ? ahead : &point;
  if (!from) return Vector3(0.0f);
  const Vector3 way = spline.PositionAt(to->Distance()) - spline.PositionAt(from->Distance());
  const float length = glm::length(way);
  // Points in one place have no direction; the zero vector then makes Angle give 90 degrees.
  return length > 0.0f ? way / length : Vector3(0.0f);
}

}  // namespace

bool SplineJunction::Contains(const SplineControlPoint* point) const {
  return std::find(points_.begin(), points_.end(), point) != points_.end();
}

float SplineJunction::Angle(Spline& currentSpline, SplineControlPoint& point, MovementDirection direction,
                            SplineControlPoint& connected) {
  Spline* connectedSpline = connected.GetSpline();
  // The largest angle the formula below can give, so a point without a spline ranks as the
  // sharpest turn.
  if (!connectedSpline) return 180.0f;
  const float cosine =
      glm::dot(WayAt(currentSpline, point, direction), WayAt(*connectedSpline, connected, direction));
  // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN. Ways
  // (1,0,0) and (0,0,1) give cosine 0, so 90 degrees.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

void SplineJunction::Forget(SplineControlPoint& point) { std::erase(points_, &point); }

void SplineJunction::Awake() {
  // Starts empty so that waking again would not list points twice.
  points_.clear();
  for (const auto& entry : _controlPoints) {
    SplineControlPoint* point = entry ? entry->GetComponent<SplineControlPoint>() : nullptr;
    if (!point) {
      Log::Error(
          "[Spline] Junction '" + node().name() + "' names " +
              (entry ? "'" + entry->name() + "', which is no control point" : std::string("a missing node")) +
              "; it is left out",
          this);
      continue;
    }
    point->junction_ = this;
    points_.push_back(point);
  }
}

}  // namespace engine::splines
