/*
 * Waits over many ticks for a listed event or a timeout, whichever comes first. isRegistered tells
 * whether the queue can call OnEvent, and eventOccured whether an event is stored for OnLeave to
 * use. OnGraphBegin must run before Enter, since it finds the hub and builds the names that
 * Register and Deregister share.
 */
#include "narrative/nodes/EventWaitNode.h"

#include "engine/core/Time.h"
#include "narrative/NarrativeSystemManager.h"

namespace Roadmoor {

EventWaitNode::~EventWaitNode() {
  // The queue would otherwise call into a node that no longer exists.
  if (isRegistered) Deregister();
}

void EventWaitNode::DeclarePorts() {
  UpdateNarrativeNode::DeclarePorts();
  timeout = &AddValueIn<float>("Timeout");
  outTimeOut = &AddFlowOut("Timeout");
  NarrativeEventNodeUtils::AddOutputPorts(*this, outOnEvent, eventOutputs, _events, GetEventPrefix());
}

void EventWaitNode::OnGraphBegin() {
  narrativeSystemManager = RideRoot::NarrativeHub();
  _prefix = GetEventPrefix();
  GetNames(_listName, _listEntryName);
  fullEventNames_.clear();
  for (const auto& name : _events)
    if (!name.empty()) fullEventNames_.push_back(NarrativeEventNodeUtils::FullEventName(_prefix, name));
}

const std::string* EventWaitNode::GetFirstEvent() const {
  for (const auto& name : _events)
    if (!name.empty()) return &name;
  return nullptr;
}

void EventWaitNode::Enter(engine::graph::FlowSignal signal) {
  SetStatus(engine::graph::NodeStatus::Running);
  if (eventOccured) {
    // The base Enter is bypassed here, so the signal OnLeave fires with is stored by hand.
    flow = signal;
    OnLeave(false);
    return;
  }
  if (!isRegistered) Register();
  const float seconds = timeout ? timeout->Value() : 0.0f;
  countdown = seconds > 0 ? seconds : 0.0f;
  UpdateNarrativeNode::Enter(signal);
}

// The timeout is checked before the offer, so an expired wait leaves instead of being held. With
// ticks of 0.02 a timeout of 0.05 goes 0.03, 0.01, -0.01 and leaves on the third.
void EventWaitNode::OnUpdate() {
  if (countdown != 0) {
    countdown -= engine::Time::deltaTime();
    // Landing exactly on 0 has expired too; 0 as the start value is what means no timeout.
    if (countdown <= 0) {
      OnLeave(true);
      return;
    }
  }
  NarrativeSystemManager* hub = narrativeSystemManager.Get();
  if (!hub) return;
  offering_ = true;
  resumedDuringOffer_ = false;
  const bool taken =
      hub->OfferInterruptionPoint(NarrativeInterruptionHandler::ResumeCallback(this, &EventWaitNode::ResumeAfterInterruption));
  offering_ = false;
  // If the node was resumed inside the offer, it is already ticking again or has left, and
  // stopping it now would undo that resume.
  if (taken && !resumedDuringOffer_) StopUpdating();
}

void EventWaitNode::OnEvent(const std::string& name) {
  eventOccured = true;
  eventNameOccured = name;
  // Deregistering at once makes the first event win, and comes before OnLeave so that a flow
  // looping back into Enter can register anew.
  Deregister();
  if (isUpdating) OnLeave(false);
}

// Leaving and resetting both come before the output fires, because the fired flow may enter this
// node again and must not find the old event.
void EventWaitNode::OnLeave(bool timedOut) {
  Leave();
  engine::graph::FlowOutPort* out = nullptr;
  if (timedOut) {
    out = outTimeOut;
    if (!rememberEvent) StopListeningAndReset();
  } else if (const auto found = eventOutputs.find(eventNameOccured); found != eventOutputs.end() && found->second) {
    out = found->second;
    StopListeningAndReset();
  }
  if (out) out->Fire(flow);
}

void EventWaitNode::ResumeAfterInterruption() {
  if (offering_) resumedDuringOffer_ = true;
  // An event that arrived while the node was held was only stored, so it is acted on here.
  if (eventOccured) {
    OnLeave(false);
  } else {
    StartUpdating();
  }
}

// Without a hub the node stays unregistered but still ticks, so a timeout can end the wait.
void EventWaitNode::Register() {
  NarrativeSystemManager* hub = narrativeSystemManager.Get();
  if (!hub) return;
  for (const auto& name : fullEventNames_)
    hub->eventSystem.RegisterAction(name, EventCallback(this, &EventWaitNode::OnEvent));
  isRegistered = true;
}

void EventWaitNode::Deregister() {
  if (NarrativeSystemManager* hub = narrativeSystemManager.Get())
    for (const auto& name : fullEventNames_) hub->eventSystem.Deregister(name, EventCallback(this, &EventWaitNode::OnEvent));
  isRegistered = false;
}

void EventWaitNode::StopListeningAndReset() {
  if (isRegistered) Deregister();  // an event heard has deregistered already
  eventOccured = false;
  eventNameOccured.clear();
}

}  // namespace Roadmoor
