#pragma once
// CarBranchDecisionsNarrativeNode ("Car Decisions"): changes one of the car's junction lists
// with the names of "Spline Markers": the ordered Decisions list (names taken one after
// another at junctions), or the Blacklist or PreferredMarkers set. Then "Out". A missing car
// only fires "Out".
//   ordered list  Set: clear, append all in order; Add: append all (duplicates kept);
//                 Remove: the first occurrence of each name; Clear: empty
//   set           Set: clear, add all; Add; Remove; Clear
// Ports: "[ Car Name ]", "In", "Target List", "Operation", "Spline Markers", "Out".
#include <string>
#include <unordered_set>
#include <vector>

#include "narrative_nodes/CarNarrativeNode.h"

namespace Roadmoor {

class CarBranchDecisionsNarrativeNode : public CarNarrativeNode {
 public:
  enum class TargetList { Decisions = 0, BlacklistMarkers = 1, PreferredMarkers = 2 };
  enum class TargetOperation { Set = 0, Add = 1, Remove = 2, Clear = 3 };

  void OnInputFlow(engine::graph::FlowSignal flow) override;
  [[nodiscard]] std::vector<std::string> GetCommentStrings() const override;

  void ApplyOperation(std::vector<std::string>& list, TargetOperation operation) const;
  void ApplyOperation(std::unordered_set<std::string>& set, TargetOperation operation) const;

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<TargetList>* targetList_ = nullptr;
  engine::graph::ValueInPort<TargetOperation>* operation_ = nullptr;
  engine::graph::ValueInPort<std::vector<std::string>>* splineMarkers_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
