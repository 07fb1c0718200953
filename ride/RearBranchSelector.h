#pragma once
// RearBranchSelector: makes the rear axle take the front axle's choices, first in, first
// out, one per junction. An empty queue or a vanished choice keeps the rear axle on its
// spline with an error line; a choice that is not part of the junction is taken anyway
// (reported when the sanity check is on).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/splines/JunctionSelector.h"
#include "engine/splines/SplineControlPoint.h"

namespace Roadmoor::Car {

class CarConfig;
class CarSplineController;

class RearBranchSelector : public engine::splines::JunctionSelector {
 public:
  using ControlPoint = engine::splines::SplineControlPoint;

  void Init(CarSplineController* masterController);

  ControlPoint* SelectConnectedControlPoint(engine::splines::SplineFollower& follower,
                                            engine::splines::SplineJunction& junction,
                                            ControlPoint& currentControlPoint) override;

  [[nodiscard]] CarSplineController* MasterController() const { return master_.Get(); }
  [[nodiscard]] CarConfig* Config() const;

  // The front selector's choices not yet replayed, oldest first.
  std::vector<engine::Ref<ControlPoint>> Decisions;

 private:
  engine::Ref<CarSplineController> master_;
};

}  // namespace Roadmoor::Car
