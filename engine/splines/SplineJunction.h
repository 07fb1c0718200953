#pragma once
// SplineJunction: joins control points of several splines where they meet (scene field
// "_controlPoints": the points' nodes, in order). As it wakes it tells each point it belongs
// here; an entry that is no control point logs one error naming the junction and is left out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/splines/SplineFollower.h"

namespace engine::splines {

class SplineJunction : public Component {
 public:
  [[nodiscard]] const std::vector<SplineControlPoint*>& ControlPoints() const { return points_; }
  [[nodiscard]] bool Contains(const SplineControlPoint* point) const;

  // Degrees between the way of travel on currentSpline at point, moving in direction, and
  // the way on connected's spline leaving it in the same direction (no turning round).
  [[nodiscard]] static float Angle(Spline& currentSpline, SplineControlPoint& point,
                                   MovementDirection direction, SplineControlPoint& connected);

  // Read as the junction wakes.
  std::vector<Ref<Node>> _controlPoints;

 protected:
  void Awake() override;

 private:
  friend class SplineControlPoint;
  void Forget(SplineControlPoint& point);
  std::vector<SplineControlPoint*> points_;
};

}  // namespace engine::splines
