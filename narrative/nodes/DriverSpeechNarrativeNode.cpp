#include "narrative/nodes/DriverSpeechNarrativeNode.h"

namespace Roadmoor {

DriverSpeechNarrativeNode::~DriverSpeechNarrativeNode() {
  if (LastEnteredNode == this) LastEnteredNode = nullptr;
}

void DriverSpeechNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  UpdateNarrativeNode::Enter(signal);
  LastEnteredNode = this;
}

void DriverSpeechNarrativeNode::Leave() {
  LastEnteredNode = nullptr;
  UpdateNarrativeNode::Leave();
}

}  // namespace Roadmoor
