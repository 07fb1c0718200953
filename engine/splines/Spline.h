#pragma once
// Spline: a road line through its control points, the SplineControlPoint components of its
// node's direct children in sibling order. Distances are world units along the line from
// the first point. What this stand-in cannot do: segments between points are straight (no
// smoothing), and points moved after they joined count only after Rebuild().
// The points are read again when one joins or leaves; a spline with fewer than two points
// logs one error naming it and holds no points, so nothing drives on it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::splines {

class SplineControlPoint;

class Spline : public Component {
 public:
  [[nodiscard]] const std::vector<SplineControlPoint*>& ControlPoints();
  [[nodiscard]] int ControlPointCount() { return static_cast<int>(ControlPoints().size()); }
  [[nodiscard]] SplineControlPoint* FirstControlPoint();
  [[nodiscard]] SplineControlPoint* LastControlPoint();
  // The point after (before) the given one; null past the ends or for another spline's point.
  [[nodiscard]] SplineControlPoint* NextControlPoint(const SplineControlPoint& point);
  [[nodiscard]] SplineControlPoint* PreviousControlPoint(const SplineControlPoint& point);
  // The first point strictly beyond (before) a distance; null when there is none.
  [[nodiscard]] SplineControlPoint* ControlPointAfter(float distance);
  [[nodiscard]] SplineControlPoint* ControlPointBefore(float distance);
  [[nodiscard]] float Length();

  // World position and unit direction of travel (first to last) at a distance, clamped to
  // the line; the spline's own node position when it holds no points.
  [[nodiscard]] Vector3 PositionAt(float distance);
  [[nodiscard]] Vector3 TangentAt(float distance);

  // Reads the points and their world positions again.
  void Rebuild();
  // A point joined: read them again when next asked.
  void MarkDirty() { dirty_ = true; }
  // A point is going: it is dropped at once, the rest read again when next asked.
  void Forget(SplineControlPoint& point);

 protected:
  void Awake() override { MarkDirty(); }

 private:
  void EnsureBuilt() {
    if (dirty_) Rebuild();
  }
  // Index of the segment holding the distance (0 .. count-2).
  [[nodiscard]] std::size_t SegmentAt(float distance) const;

  std::vector<SplineControlPoint*> points_;
  std::vector<Vector3> positions_;
  std::vector<float> distances_;
  bool dirty_ = true;
};

}  // namespace engine::splines
