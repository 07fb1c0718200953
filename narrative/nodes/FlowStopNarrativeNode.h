#pragma once
// FlowStopNarrativeNode ("Flow Stop"): the flow that reaches "In" ends here.
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class FlowStopNarrativeNode : public GameGraphNode {
 protected:
  void DeclarePorts() override { AddFlowIn("In", this, &FlowStopNarrativeNode::Enter); }
  virtual void Enter(engine::graph::FlowSignal /*flow*/) {}
};

}  // namespace Roadmoor
