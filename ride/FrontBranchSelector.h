#pragma once
// FrontBranchSelector: chooses the branch the front axle takes at a junction, and hands
// every choice to the rear selector so the rear axle drives the same road. By precedence:
//   1. the first pending decision (a marker name) when the decision mode uses them and a
//      branch carries it (Pop removes it, Loop keeps it; otherwise it waits for a later
//      junction);
//   2. the first branch whose marker is preferred;
//   3. the auto mode: a uniform random branch, a random branch not yet taken at this
//      junction (every branch once before any again), or None: at its spline's last point
//      the first branch on another spline, elsewhere the car's own spline.
// Branches come from CarSplineController::FilterSegments. The lists are made once in Init
// with their configured capacities and reused, so a junction allocates nothing (but a new
// list of branches not yet taken).
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/splines/JunctionSelector.h"
#include "engine/splines/SplineControlPoint.h"

namespace Roadmoor::Car {

class CarConfig;
class CarSplineController;
class RearBranchSelector;
class RegisteredSplineMarker;

class FrontBranchSelector : public engine::splines::JunctionSelector {
 public:
  using ControlPoint = engine::splines::SplineControlPoint;

  void Init(CarSplineController* masterController, RearBranchSelector* rearBranchSelector);

  ControlPoint* SelectConnectedControlPoint(engine::splines::SplineFollower& follower,
                                            engine::splines::SplineJunction& junction,
                                            ControlPoint& currentControlPoint) override;

  [[nodiscard]] CarSplineController* MasterController() const { return master_.Get(); }
  [[nodiscard]] CarConfig* Config() const;
  // The car's debug preferred markers when its configuration says so, else its preferred.
  [[nodiscard]] const std::unordered_set<std::string>* PreferredMarkers() const;

  // Pending decisions, marker names; the first applies.
  std::vector<std::string> Decisions;

 private:
  ControlPoint* Choose(engine::splines::SplineFollower& follower, engine::splines::SplineJunction& junction,
                       ControlPoint& current);
  // Index in the filtered branches of the branch carrying the decision; -1 when none does.
  int FindBranch(const std::string& decision) const;
  ControlPoint* SmartRandomBranch(ControlPoint& current);
  ControlPoint* DefaultBranch(ControlPoint& current) const;

  engine::Ref<CarSplineController> master_;
  engine::Ref<RearBranchSelector> _rearBranchSelector;
  // By a junction's current control point, the branches not taken there yet.
  std::unordered_map<const ControlPoint*, std::vector<engine::Ref<ControlPoint>>> _smartRandomizerState;
  // The junction at hand, parallel lists; valid during one selection.
  std::vector<ControlPoint*> _filteredSegments;
  std::vector<RegisteredSplineMarker*> _filteredSplineMarkers;
};

}  // namespace Roadmoor::Car
