/*
 * Lets the first numbered input through to its matching output, with a countdown and interruption
 * offers running from tick to tick until then. DeclarePorts builds the port pairs, Enter prepares
 * the countdown and the hub, and OnUpdate then works on both. CallOutputWithIndex and the expiry
 * branch are the two ways out shown here.
 */
#include "narrative/nodes/FlowSelectorNarrativeNode.h"

#include <string>

#include "engine/core/Time.h"
#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

void FlowSelectorNarrativeNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  timeout = &AddValueIn<float>("Timeout");
  outTimeOut = &AddFlowOut("Timeout");
  // Declaring again must not leave pointers from an earlier build, as the index into outFlows has
  // to match the port's number.
  inFlows.clear();
  outFlows.clear();
  for (int i = 0; i < inFlowCount; ++i) {
    inFlows.push_back(&AddFlowIn(std::to_string(i), [this, i](engine::graph::FlowSignal signal) {
      CallOutputWithIndex(i, signal);
    }));
    outFlows.push_back(&AddFlowOut(std::to_string(i)));
  }
}

void FlowSelectorNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  const float seconds = timeout->Value();
  // A negative input becomes 0, so -2 means no timeout rather than an immediate one.
  countdown = seconds > 0 ? seconds : 0.0f;
  narrativeSystemManager = RideRoot::NarrativeHub();
  UpdateNarrativeNode::Enter(signal);
}

void FlowSelectorNarrativeNode::CallOutputWithIndex(int index, engine::graph::FlowSignal signal) {
  if (Status() != engine::graph::NodeStatus::Running) return;
  // Closing comes before firing; otherwise a flow that leads back into this node would have its
  // fresh start closed again.
  Leave();
  outFlows[static_cast<std::size_t>(index)]->Fire(signal);
}

void FlowSelectorNarrativeNode::OnUpdate() {
  if (countdown != 0) {
    countdown -= engine::Time::deltaTime();
    // Landing exactly on 0 has expired too; 0 as the start value is what means no timeout.
    if (countdown <= 0) {
      Leave();
      outTimeOut->Fire(flow);
      return;
    }
  }
  NarrativeSystemManager* hub = narrativeSystemManager.Get();
  if (!hub) return;
  offering_ = true;
  resumedDuringOffer_ = false;
  const bool taken = hub->OfferInterruptionPoint(
      NarrativeInterruptionHandler::ResumeCallback(this, &FlowSelectorNarrativeNode::ResumeAfterInterruption));
  offering_ = false;
  // The callback may run inside the offer itself. Stopping after that would leave the node idle
  // with no resume to come.
  if (taken && !resumedDuringOffer_) StopUpdating();
}

void FlowSelectorNarrativeNode::ResumeAfterInterruption() {
  if (offering_) resumedDuringOffer_ = true;
  // A numbered input may have closed the node while the sub-sequence ran.
  if (Status() == engine::graph::NodeStatus::Running) StartUpdating();
}

}  // namespace Roadmoor
