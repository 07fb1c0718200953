/*
 * Counts a timer down in update ticks and can hand the flow to a sub-sequence between them. Enter
 * loads timer before the base class starts the ticks, and OnUpdate ends the wait through Leave. If
 * the hub takes an offered point, the ticks stop and ResumeAfterInterruption restarts them with
 * timer unchanged.
 */
#include "narrative/nodes/WaitSpecificTimeNarrativeNode.h"

#include "engine/core/Time.h"
#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

void WaitSpecificTimeNarrativeNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  waitTime = &AddValueIn<float>("Wait Time");
  outStart = &AddFlowOut("Start");
  outUpdate = &AddFlowOut("Update");
  outFinish = &AddFlowOut("Finish");
}

void WaitSpecificTimeNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  SetStatus(engine::graph::NodeStatus::Running);
  outStart->Fire(signal);
  timer = waitTime->Value();
  narrativeSystemManager = RideRoot::NarrativeHub();
  UpdateNarrativeNode::Enter(signal);
}

void WaitSpecificTimeNarrativeNode::OnUpdate() {
  // Tested first, so a wait time of 0 or less finishes at the first tick without "Update", and
  // Pause cannot hold back an expired wait.
  if (timer <= 0) {
    Leave();
    return;
  }
  if (pauseWaiting) return;
  outUpdate->Fire(flow);
  timer -= engine::Time::unscaledDeltaTime();
  NarrativeSystemManager* hub = narrativeSystemManager.Get();
  if (nonInterruptible || !hub) return;
  // The hub may resume the node within the offer itself; stopping the ticks afterwards would then
  // leave it Running but never updated.
  offering_ = true;
  resumedDuringOffer_ = false;
  const bool taken = hub->OfferInterruptionPoint(
      NarrativeInterruptionHandler::ResumeCallback(this, &WaitSpecificTimeNarrativeNode::ResumeAfterInterruption));
  offering_ = false;
  if (taken && !resumedDuringOffer_) StopUpdating();
}

void WaitSpecificTimeNarrativeNode::Leave() {
  // Resting before "Finish", so a flow that leads back into "In" finds the node enterable.
  UpdateNarrativeNode::Leave();
  outFinish->Fire(flow);
}

void WaitSpecificTimeNarrativeNode::ResumeAfterInterruption() {
  if (offering_) resumedDuringOffer_ = true;
  // Stop may have ended the wait while the sub-sequence ran.
  if (Status() == engine::graph::NodeStatus::Running) StartUpdating();
}

}  // namespace Roadmoor
