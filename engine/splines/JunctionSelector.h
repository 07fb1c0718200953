#pragma once
// JunctionSelector: the custom junction behaviour of a follower. At a control point that
// belongs to a junction the follower asks it which control point to go on from; returning
// the point the follower stands on keeps it on its spline, and any other point (of the
// junction or not) puts the follower there.
#include "engine/core/Component.h"

namespace engine::splines {

class SplineControlPoint;
class SplineFollower;
class SplineJunction;

class JunctionSelector : public Component {
 public:
  virtual SplineControlPoint* SelectConnectedControlPoint(SplineFollower& follower, SplineJunction& junction,
                                                          SplineControlPoint& currentControlPoint) = 0;
};

}  // namespace engine::splines
