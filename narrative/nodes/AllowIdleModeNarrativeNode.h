#pragma once
// AllowIdleModeNarrativeNode ("Allow Idle Mode"): "In" fires "Out"; the value "Allow idle
// mode" is not read.
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class AllowIdleModeNarrativeNode : public GameGraphNode {
 protected:
  void DeclarePorts() override {
    AddValueIn<bool>("Allow idle mode");
    auto& out = AddFlowOut("Out");
    AddFlowIn("In", [&out](engine::graph::FlowSignal signal) { out.Fire(signal); });
  }
};

}  // namespace Roadmoor
