/*
 * Pushes two mode values from the node's ports to a car's spline controller and passes the flow
 * on. DeclarePorts must run first, since OnInputFlow reads through the port pointers it stores. A
 * failed value check or a missing controller leaves the modes untouched and still reaches "Out".
 */
#include "narrative_nodes/CarBranchModeNarrativeNode.h"

#include "narrative_nodes/NodeValueCheck.h"
#include "ride/RegisteredCarController.h"

namespace Roadmoor {

void CarBranchModeNarrativeNode::DeclarePorts() {
  CarNarrativeNode::DeclarePorts();
  autoMode_ = &AddValueIn<Car::AutoMode>("Auto Mode", Car::AutoMode::None);
  decisionMode_ = &AddValueIn<Car::DecisionMode>("Decision Mode", Car::DecisionMode::PopPendingDecision);
  out_ = &AddFlowOut("Out");
}

void CarBranchModeNarrativeNode::OnInputFlow(engine::graph::FlowSignal flow) {
  const Car::AutoMode autoMode = autoMode_->Value();
  const Car::DecisionMode decisionMode = decisionMode_->Value();
  // Both values are checked before the lookup, so one bad value means neither mode is written.
  auto* car =
      CheckEnumValue(*this, "Auto Mode", autoMode, Car::AutoMode::SmartRandomizeBranches) &&
              CheckEnumValue(*this, "Decision Mode", decisionMode, Car::DecisionMode::LoopPendingDecision)
          ? GetCarController()
          : nullptr;
  if (auto* spline = car ? car->SplineController() : nullptr) {
    spline->AutoMode = autoMode;
    spline->DecisionMode = decisionMode;
  }
  out_->Fire(flow);
}

}  // namespace Roadmoor
