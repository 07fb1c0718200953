/*
 * Routes both inputs to one static handler, which looks the hub up on each signal and drops the
 * signal when there is none.
 */
#include "narrative/nodes/EndSubSequenceNarrativeNode.h"

#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

void EndSubSequenceNarrativeNode::DeclarePorts() {
  AddFlowIn("In", &EndSubSequenceNarrativeNode::SignalSequenceFinished);
  AddFlowIn("On Close Menu", &EndSubSequenceNarrativeNode::SignalSequenceFinished);
}

void EndSubSequenceNarrativeNode::SignalSequenceFinished(engine::graph::FlowSignal /*signal*/) {
  if (NarrativeSystemManager* hub = RideRoot::NarrativeHub()) hub->SignalSequenceFinished();
}

}  // namespace Roadmoor
