#pragma once
// FlowStartDummyNode ("Flow Start Dummy"): an "Out" that nothing fires; the authors hang
// unfinished branches on it.
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class FlowStartDummyNode : public GameGraphNode {
 protected:
  void DeclarePorts() override { AddFlowOut("Out"); }
};

}  // namespace Roadmoor
