/*
 * Moves a car to a named marker: the base class resolves car and marker, then the car's speed and
 * spline controllers do the work.
 */
#include "narrative_nodes/CarJumpToNarrativeNode.h"

#include "ride/RegisteredCarController.h"

namespace Roadmoor {

void CarJumpToNarrativeNode::DeclarePorts() {
  CarNarrativeNode::DeclarePorts();
  splineMarker_ = &AddValueIn<std::string>("Spline Marker");
  out_ = &AddFlowOut("Out");
}

void CarJumpToNarrativeNode::OnInputFlow(engine::graph::FlowSignal flow) {
  auto* car = GetCarController();
  auto* marker = car ? GetSplineMarker(splineMarker_->Value()) : nullptr;
  if (marker) {
    // Runs only once the marker is found, so an unknown name leaves the current speed change
    // running.
    if (auto* speed = car->SpeedController()) speed->EndSpeedChange(true);
    if (auto* spline = car->SplineController()) spline->JumpTo(marker);
  }
  out_->Fire(flow);
}

}  // namespace Roadmoor
