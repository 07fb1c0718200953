/*
 * Files a request with the narrative hub and turns the answer into a node status and an output.
 * Enter keeps the signal and gives the hub a callback bound to this node; the answer comes back
 * through OnInterruptionRequestAnswered, possibly many frames later. The destructor rebuilds the
 * same callback to withdraw what is still pending.
 */
#include "narrative/nodes/StartSubSequenceNarrativeNode.h"

#include <algorithm>

#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

StartSubSequenceNarrativeNode::~StartSubSequenceNarrativeNode() {
  // A request left pending would answer into a node that no longer exists.
  if (NarrativeSystemManager* hub = narrativeSystemManager.Get()) {
    auto& requests = hub->interruptionHandler.interruptionRequests;
    // Must compare equal to the callback made in Enter, so both have to bind the same object and
    // method.
    const NarrativeInterruptionHandler::AnswerCallback mine(this, &StartSubSequenceNarrativeNode::OnInterruptionRequestAnswered);
    std::erase_if(requests, [&](const auto& request) { return request.interruptionRequestCallback == mine; });
  }
}

void StartSubSequenceNarrativeNode::DeclarePorts() {
  AddFlowIn("In", this, &StartSubSequenceNarrativeNode::Enter);
  outStart = &AddFlowOut("Start");
  outUpdate = &AddFlowOut("Update");
  outFinish = &AddFlowOut("Finish");
  critical = &AddValueIn<bool>("Critical");
  priority = &AddValueIn<int>("Priority");
  AddFlowIn("OnOpenMenu", this, &StartSubSequenceNarrativeNode::OnOpenMenu);
}

void StartSubSequenceNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  // Signal and Running are set before the request, so an answer given during the call finds its
  // signal and its status is not overwritten.
  flow = signal;
  SetStatus(engine::graph::NodeStatus::Running);
  narrativeSystemManager = RideRoot::NarrativeHub();
  if (NarrativeSystemManager* hub = narrativeSystemManager.Get())
    hub->RequestInterruption(priority->Value(), NarrativeInterruptionHandler::AnswerCallback(
                                                    this, &StartSubSequenceNarrativeNode::OnInterruptionRequestAnswered));
  outStart->Fire(signal);
}

void StartSubSequenceNarrativeNode::OnInterruptionRequestAnswered(bool approved) {
  // A refusal fires no output, so the branch behind "Finish" does not run.
  if (!approved) {
    SetStatus(engine::graph::NodeStatus::Failure);
    return;
  }
  SetStatus(engine::graph::NodeStatus::Success);
  outFinish->Fire(flow);
}

void StartSubSequenceNarrativeNode::OnOpenMenu(engine::graph::FlowSignal signal) { outFinish->Fire(signal); }

}  // namespace Roadmoor
