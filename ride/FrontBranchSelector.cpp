/*
 * Chooses the branch the front axle takes at a junction and queues the same choice for the rear
 * axle. The follower calls SelectConnectedControlPoint, and Choose has the car's spline controller
 * fill two parallel lists of open branches and their markers. It then tries the queued decisions,
 * the preferred markers, the automatic mode and the default branch, and the first that yields a
 * branch wins. Init has to come first, since the configuration and the lists are reached through
 * master_.
 */
#include "ride/FrontBranchSelector.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/splines/SplineFollower.h"
#include "engine/splines/SplineJunction.h"
#include "framework/logging/Dbg.h"
#include "ride/CarSplineController.h"
#include "ride/RearBranchSelector.h"
#include "ride/RegisteredSplineMarker.h"

namespace Roadmoor::Car {

void FrontBranchSelector::Init(CarSplineController* masterController,
                               RearBranchSelector* rearBranchSelector) {
  master_ = masterController;
  _rearBranchSelector = rearBranchSelector;
  const CarConfig* config = Config();
  Decisions.clear();
  _smartRandomizerState.clear();
  if (!config) return;
  // A negative setting counts as 0, because cast to an unsigned size it would ask for an enormous
  // reservation.
  Decisions.reserve(
      static_cast<std::size_t>(std::max(0, config->branchSelectionConfig.frontSelectorDecisionPrealloc)));
  Decisions.insert(Decisions.end(), config->decisions.begin(), config->decisions.end());
  _smartRandomizerState.reserve(static_cast<std::size_t>(
      std::max(0, config->branchSelectionConfig.frontSelectorSmartRandomizerStatePrealloc)));
}

CarConfig* FrontBranchSelector::Config() const { return master_ ? master_->Config() : nullptr; }

const std::unordered_set<std::string>* FrontBranchSelector::PreferredMarkers() const {
  CarSplineController* master = master_.Get();
  if (!master) return nullptr;
  const CarConfig* config = master->Config();
  return config && config->useDebugPreferredMarkers ? &master->DebugPreferredMarkers()
                                                    : &master->PreferredMarkers();
}

FrontBranchSelector::ControlPoint* FrontBranchSelector::SelectConnectedControlPoint(
    engine::splines::SplineFollower& follower, engine::splines::SplineJunction& junction,
    ControlPoint& currentControlPoint) {
  ControlPoint* choice = Choose(follower, junction, currentControlPoint);
  // Staying on the current point is queued as well, so the rear queue gets one entry for each time
  // the front is asked.
  if (RearBranchSelector* rear = _rearBranchSelector.Get()) rear->Decisions.emplace_back(choice);
  return choice;
}

FrontBranchSelector::ControlPoint* FrontBranchSelector::Choose(engine::splines::SplineFollower& follower,
                                                               engine::splines::SplineJunction& junction,
                                                               ControlPoint& current) {
  CarSplineController* master = master_.Get();
  if (!master) return &current;
  master->FilterSegments(current, follower.Direction(), junction.ControlPoints(), _filteredSegments,
                         _filteredSplineMarkers);
  if (_filteredSegments.empty()) return &current;

  // Only the first decision is tried. With "A" and "B" queued and a junction that offers just "B",
  // nothing matches: "A" stays in front and the choice falls to the rules below. A matched
  // decision is removed only in PopPendingDecision mode.
  if (master->DecisionMode != DecisionMode::None && !Decisions.empty()) {
    if (const int found = FindBranch(Decisions.front()); found >= 0) {
      if (master->DecisionMode == DecisionMode::PopPendingDecision) Decisions.erase(Decisions.begin());
      return _filteredSegments[static_cast<std::size_t>(found)];
    }
  }

  // Among several preferred branches the first in the junction's order wins.
  if (const auto* preferred = PreferredMarkers(); preferred && !preferred->empty()) {
    for (std::size_t i = 0; i < _filteredSegments.size(); ++i)
      if (_filteredSplineMarkers[i] && preferred->contains(_filteredSplineMarkers[i]->MarkerName()))
        return _filteredSegments[i];
  }

  switch (master->AutoMode) {
    case AutoMode::RandomizeBranches:
      return _filteredSegments[static_cast<std::size_t>(
          engine::Random::Shared().Range(0, static_cast<int>(_filteredSegments.size())))];
    case AutoMode::SmartRandomizeBranches:
      return SmartRandomBranch(current);
    case AutoMode::None:
      break;
  }
  return DefaultBranch(current);
}

// Gives an index into the filtered lists, or -1. With the sanity check on, the search goes on
// after a match only to log a duplicate; the first match is returned either way.
int FrontBranchSelector::FindBranch(const std::string& decision) const {
  const CarConfig* config = Config();
  const bool sanityCheck = !config || config->branchSelectionConfig.frontSelectorSanityCheck;
  int found = -1;
  for (std::size_t i = 0; i < _filteredSegments.size(); ++i) {
    const RegisteredSplineMarker* marker = _filteredSplineMarkers[i];
    if (!marker || marker->MarkerName() != decision) continue;
    if (found < 0) {
      found = static_cast<int>(i);
      if (!sanityCheck) break;
    } else {
      Tarnwick::Dbg::LogErrorFormat(
          _filteredSegments[static_cast<std::size_t>(found)],
          "Multiple branches with name <i>'{0}'</i> detected! Using first found segment.", decision);
      break;
    }
  }
  return found;
}

// Draws without putting back, separately for each current point: with three branches, three visits
// take each once in random order, and the fourth refills the list from the branches open at that
// moment.
FrontBranchSelector::ControlPoint* FrontBranchSelector::SmartRandomBranch(ControlPoint& current) {
  auto& notTaken = _smartRandomizerState[&current];
  // A branch whose point has gone is never drawn.
  std::erase_if(notTaken, [](const engine::Ref<ControlPoint>& branch) { return !branch; });
  if (notTaken.empty()) notTaken.assign(_filteredSegments.begin(), _filteredSegments.end());
  const auto drawn =
      static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(notTaken.size())));
  ControlPoint* choice = notTaken[drawn].Get();
  notTaken.erase(notTaken.begin() + static_cast<std::ptrdiff_t>(drawn));
  return choice;
}

// At the last point of a spline a branch on another spline comes first, as the own one has no road
// left ahead; elsewhere the car keeps to its own spline. With neither, it stays on the current
// point.
FrontBranchSelector::ControlPoint* FrontBranchSelector::DefaultBranch(ControlPoint& current) const {
  engine::splines::Spline* own = current.GetSpline();
  if (current.IsLastControlPoint())
    for (ControlPoint* branch : _filteredSegments)
      if (branch->GetSpline() != own) return branch;
  for (ControlPoint* branch : _filteredSegments)
    if (branch->GetSpline() == own) return branch;
  return &current;
}

}  // namespace Roadmoor::Car
