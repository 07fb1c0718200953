/*
 * Switches event listening on and off by flow signals and forwards deliveries to the matching
 * output.
 */
#include "narrative/nodes/NarrativeEventListenerNode.h"

namespace Roadmoor {

void NarrativeEventListenerNode::DeclarePorts() {
  NarrativeEventListenerNodeBase::DeclarePorts();
  startOut = &AddFlowOut("StartOut");
  stopOut = &AddFlowOut("StopOut");
  AddFlowIn("StartListen", this, &NarrativeEventListenerNode::StartListen);
  AddFlowIn("StopListen", this, &NarrativeEventListenerNode::StopListen);
}

void NarrativeEventListenerNode::OnEvent(engine::graph::FlowOutPort* output) {
  if (output) output->Fire(flow);
}

void NarrativeEventListenerNode::StartListen(engine::graph::FlowSignal signal) {
  // OnEvent receives no signal, so this one is kept, and it is stored before registration makes
  // deliveries possible.
  flow = signal;
  Register();
  startOut->Fire(signal);
}

void NarrativeEventListenerNode::StopListen(engine::graph::FlowSignal signal) {
  // Listening has ended before "StopOut" starts the flow behind it.
  Deregister();
  stopOut->Fire(signal);
}

}  // namespace Roadmoor
