/*
 * Keeps three parallel lists (points, world positions, running distances) and answers queries from
 * them, by binary search where a distance is given. Public queries first rebuild the lists if they
 * are marked dirty. A rebuild leaves either at least two entries in each list or none at all, and
 * the segment arithmetic relies on that.
 */
#include "engine/splines/Spline.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/splines/SplineControlPoint.h"

namespace engine::splines {

const std::vector<SplineControlPoint*>& Spline::ControlPoints() {
  EnsureBuilt();
  return points_;
}

SplineControlPoint* Spline::FirstControlPoint() {
  EnsureBuilt();
  return points_.empty() ? nullptr : points_.front();
}

SplineControlPoint* Spline::LastControlPoint() {
  EnsureBuilt();
  return points_.empty() ? nullptr : points_.back();
}

SplineControlPoint* Spline::NextControlPoint(const SplineControlPoint& point) {
  EnsureBuilt();
  // An index means something only within the spline that last read the point, so a foreign point
  // is turned away before its index is used.
  if (point.spline_.Get() != this) return nullptr;
  const auto next = static_cast<std::size_t>(point.index_) + 1;
  return next < points_.size() ? points_[next] : nullptr;
}

SplineControlPoint* Spline::PreviousControlPoint(const SplineControlPoint& point) {
  EnsureBuilt();
  if (point.spline_.Get() != this || point.index_ <= 0) return nullptr;
  return points_[static_cast<std::size_t>(point.index_) - 1];
}

SplineControlPoint* Spline::ControlPointAfter(float distance) {
  EnsureBuilt();
  // Skips a point lying exactly at the distance, so a follower standing on one gets the next. With
  // points at 0, 10 and 25, distance 10 gives the point at 25.
  const auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  return it == distances_.end() ? nullptr : points_[static_cast<std::size_t>(it - distances_.begin())];
}

SplineControlPoint* Spline::ControlPointBefore(float distance) {
  EnsureBuilt();
  // Finds the first point not below the distance, so the one before it is strictly nearer the
  // start: with points at 0, 10 and 25, 10 gives the point at 0, and 0 gives null.
  const auto it = std::lower_bound(distances_.begin(), distances_.end(), distance);
  return it == distances_.begin() ? nullptr : points_[static_cast<std::size_t>(it - distances_.begin()) - 1];
}

float Spline::Length() {
  EnsureBuilt();
  return distances_.empty() ? 0.0f : distances_.back();
}

std::size_t Spline::SegmentAt(float distance) const {
  const auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  const auto after = static_cast<std::size_t>(it - distances_.begin());
  // Needs built lists of two or more points, which the callers ensure. With distances 0, 10 and
  // 25, -5 gives segment 0, while 10 and 25 both give segment 1, so index i + 1 always exists.
  return std::clamp<std::size_t>(after, 1, points_.size() - 1) - 1;
}

Vector3 Spline::PositionAt(float distance) {
  EnsureBuilt();
  if (points_.empty()) return node().position();
  const std::size_t i = SegmentAt(distance);
  const float span = distances_[i + 1] - distances_[i];
  // Two points in one place make a span of zero, which must not be divided by. The clamp holds
  // distances beyond the line at its ends.
  const float t = span > 0.0f ? std::clamp((distance - distances_[i]) / span, 0.0f, 1.0f) : 0.0f;
  return positions_[i] + (positions_[i + 1] - positions_[i]) * t;
}

Vector3 Spline::TangentAt(float distance) {
  EnsureBuilt();
  if (points_.empty()) return node().forward();
  const std::size_t i = SegmentAt(distance);
  const Vector3 d = positions_[i + 1] - positions_[i];
  const float length = glm::length(d);
  return length > 0.0f ? d / length : node().forward();
}

void Spline::Forget(SplineControlPoint& point) {
  // Cannot wait for the rebuild, which writes to every point still listed and would touch a
  // destroyed one.
  std::erase(points_, &point);
  MarkDirty();
}

void Spline::Rebuild() {
  dirty_ = false;
  // A point that has left the spline must lose its link; those still present get theirs back
  // below.
  for (SplineControlPoint* point : points_) {
    point->spline_ = nullptr;
    point->index_ = -1;
  }
  points_.clear();
  positions_.clear();
  distances_.clear();
  for (std::size_t i = 0; i < node().childCount(); ++i)
    if (auto* point = node().GetChild(i)->GetComponent<SplineControlPoint>(); point && point->IsAlive())
      points_.push_back(point);
  if (points_.size() < 2) {
    Log::Error("[Spline] '" + node().name() + "' has fewer than two control points; nothing drives on it",
               this);
    // Leaves all three lists empty, so queries take their branch for no points.
    points_.clear();
    return;
  }
  float distance = 0.0f;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vector3 position = points_[i]->node().position();
    // The first point has no predecessor to measure from. Points at (0,0,0), (3,0,4) and (3,0,10)
    // get distances 0, 5 and 11.
    if (i > 0) distance += glm::distance(positions_.back(), position);
    positions_.push_back(position);
    distances_.push_back(distance);
    points_[i]->spline_ = this;
    points_[i]->index_ = static_cast<int>(i);
    points_[i]->distance_ = distance;
  }
}

}  // namespace engine::splines
