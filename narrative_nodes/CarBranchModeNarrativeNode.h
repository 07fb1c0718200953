#pragma once
// CarBranchModeNarrativeNode ("Car Mode"): sets the car's branching modes, AutoMode and
// DecisionMode, then "Out". A missing car only fires "Out".
// Ports: "[ Car Name ]", "In", "Auto Mode" (None), "Decision Mode" (PopPendingDecision), "Out".
#include "narrative_nodes/CarNarrativeNode.h"
#include "ride/CarModes.h"

namespace Roadmoor {

class CarBranchModeNarrativeNode : public CarNarrativeNode {
 public:
  void OnInputFlow(engine::graph::FlowSignal flow) override;

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<Car::AutoMode>* autoMode_ = nullptr;
  engine::graph::ValueInPort<Car::DecisionMode>* decisionMode_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
