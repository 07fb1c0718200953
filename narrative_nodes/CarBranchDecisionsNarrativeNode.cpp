/*
 * Edits the marker names held by a car's spline controller in place. OnInputFlow checks both enum
 * inputs, finds the car and picks the target; the overload of ApplyOperation for that container
 * makes the change, one for the ordered vector and one for the sets. The names are read from the
 * port inside ApplyOperation, so only when there is a target to change.
 */
#include "narrative_nodes/CarBranchDecisionsNarrativeNode.h"

#include <algorithm>

#include "narrative_nodes/NodeValueCheck.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

void CarBranchDecisionsNarrativeNode::DeclarePorts() {
  CarNarrativeNode::DeclarePorts();
  targetList_ = &AddValueIn<TargetList>("Target List");
  operation_ = &AddValueIn<TargetOperation>("Operation");
  splineMarkers_ = &AddValueIn<std::vector<std::string>>("Spline Markers");
  out_ = &AddFlowOut("Out");
}

std::vector<std::string> CarBranchDecisionsNarrativeNode::GetCommentStrings() const {
  return splineMarkers_->Value();
}

void CarBranchDecisionsNarrativeNode::OnInputFlow(engine::graph::FlowSignal flow) {
  const TargetList target = targetList_->Value();
  const TargetOperation operation = operation_->Value();
  // A failed check gives null just as a missing car does, so both skip the edit and still reach
  // "Out".
  auto* car = CheckEnumValue(*this, "Target List", target, TargetList::PreferredMarkers) &&
                      CheckEnumValue(*this, "Operation", operation, TargetOperation::Clear)
                  ? GetCarController()
                  : nullptr;
  if (auto* spline = car ? car->SplineController() : nullptr) {
    switch (target) {
      case TargetList::Decisions:
        // The decisions come as a pointer that may be null, unlike the two sets.
        if (auto* decisions = spline->Decisions()) ApplyOperation(*decisions, operation);
        break;
      case TargetList::BlacklistMarkers:
        ApplyOperation(spline->Blacklist(), operation);
        break;
      case TargetList::PreferredMarkers:
        ApplyOperation(spline->PreferredMarkers(), operation);
        break;
    }
  }
  out_->Fire(flow);
}

void CarBranchDecisionsNarrativeNode::ApplyOperation(std::vector<std::string>& list,
                                                     TargetOperation operation) const {
  const std::vector<std::string> names = splineMarkers_->Value();
  switch (operation) {
    case TargetOperation::Set:
      list = names;
      break;
    case TargetOperation::Add:
      // New names go behind those already there: adding B, A to A gives A, B, A.
      list.insert(list.end(), names.begin(), names.end());
      break;
    case TargetOperation::Remove:
      // Each listed name takes out one entry: removing A from A, B, A leaves B, A, and listing A
      // twice leaves B. Names not found are passed over.
      for (const std::string& name : names)
        if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
      break;
    case TargetOperation::Clear:
      list.clear();
      break;
  }
}

// In a set, order and repeats are lost: adding A where A is present changes nothing, and one
// Remove takes the name out completely.
void CarBranchDecisionsNarrativeNode::ApplyOperation(std::unordered_set<std::string>& set,
                                                     TargetOperation operation) const {
  const std::vector<std::string> names = splineMarkers_->Value();
  switch (operation) {
    case TargetOperation::Set:
      set = {names.begin(), names.end()};
      break;
    case TargetOperation::Add:
      set.insert(names.begin(), names.end());
      break;
    case TargetOperation::Remove:
      for (const std::string& name : names) set.erase(name);
      break;
    case TargetOperation::Clear:
      set.clear();
      break;
  }
}

}  // namespace Roadmoor
