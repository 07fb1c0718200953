#pragma once
// EndSubSequenceNarrativeNode ("End SubSequence"): "In" and "On Close Menu" both end the
// running sub-sequence: the top entry of the hub's interruption stack is popped and the node
// it paused resumes; nothing happens while the stack is empty.
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class EndSubSequenceNarrativeNode : public GameGraphNode {
 protected:
  void DeclarePorts() override;

 private:
  static void SignalSequenceFinished(engine::graph::FlowSignal signal);
};

}  // namespace Roadmoor
