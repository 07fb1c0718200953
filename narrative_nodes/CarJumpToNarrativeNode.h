#pragma once
// CarJumpToNarrativeNode ("Car Jump To"): puts the car on the marker "Spline Marker". The
// running speed change ends first with its target applied (its end event fires, so a
// waiting speed node leaves through "On End" before this node's "Out"); the jump itself
// happens at the car's next update. A missing car or marker only fires "Out".
// Ports: "[ Car Name ]", "In", "Spline Marker", "Out".
#include <string>

#include "narrative_nodes/CarNarrativeNode.h"

namespace Roadmoor {

class CarJumpToNarrativeNode : public CarNarrativeNode {
 public:
  void OnInputFlow(engine::graph::FlowSignal flow) override;

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::string>* splineMarker_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
