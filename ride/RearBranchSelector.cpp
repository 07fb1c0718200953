/*
 * Replays the queue of branches that the front axle has already taken. Init empties the queue and
 * makes room for it, and each selection uses up one entry, usable or not, so the two axles stay
 * matched by count alone. A selection that can't be carried out logs an error and hands back the
 * current point, so the caller gets a point to go on with either way.
 */
#include "ride/RearBranchSelector.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/splines/SplineJunction.h"
#include "framework/logging/Dbg.h"
#include "ride/CarSplineController.h"

namespace Roadmoor::Car {

void RearBranchSelector::Init(CarSplineController* masterController) {
  master_ = masterController;
  Decisions.clear();
  // Config() reads through master_, so master_ must be set first. A negative count is raised to 0,
  // since the cast would turn -1 into a huge size and reserve would throw.
  if (const CarConfig* config = Config())
    Decisions.reserve(
        static_cast<std::size_t>(std::max(0, config->branchSelectionConfig.rearSelectorDecisionPrealloc)));
}

CarConfig* RearBranchSelector::Config() const { return master_ ? master_->Config() : nullptr; }

RearBranchSelector::ControlPoint* RearBranchSelector::SelectConnectedControlPoint(
    engine::splines::SplineFollower& /*follower*/, engine::splines::SplineJunction& junction,
    ControlPoint& currentControlPoint) {
  if (Decisions.empty()) {
    Tarnwick::Dbg::LogError("No decisions received from FrontBranchSelector! Sticking with current segment.",
                            &currentControlPoint);
    return &currentControlPoint;
  }
  ControlPoint* choice = Decisions.front().Get();
  // Taken off before the null test, so a vanished branch costs only its own junction and can't
  // block the queue at the next one.
  Decisions.erase(Decisions.begin());
  if (!choice) {
    Tarnwick::Dbg::LogError("Next decision is null! Sticking with current segment.", &currentControlPoint);
    return &currentControlPoint;
  }
  const CarConfig* config = Config();
  // Without a configuration the check counts as switched on.
  if ((!config || config->branchSelectionConfig.rearSelectorSanityCheck) && !junction.Contains(choice))
    Tarnwick::Dbg::LogErrorFormat(
        "Can't find decision <i>'{0}'</i> in the list of available spline segments! Continuing with decided "
        "segment.",
        choice->node().name());
  return choice;
}

}  // namespace Roadmoor::Car
