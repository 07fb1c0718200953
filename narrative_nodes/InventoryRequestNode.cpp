/*
 * Runs a request for an inventory item as a small state machine spread over several frames. Enter
 * places the request and may subscribe a timeout; the handler's completion call replaces that
 * timeout with a one-shot Continue on the updater hub. Two flags mirror the hub subscriptions, so
 * the stop methods can be called at any point, and the signal kept by Enter is the one sent out
 * later.
 */
#include "narrative_nodes/InventoryRequestNode.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/updates/Hubs.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"
#include "narrative_nodes/InventoryRecord.h"
#include "narrative_nodes/NodeValueCheck.h"

namespace Roadmoor {

InventoryRequestNode::~InventoryRequestNode() {
  StopTimeout();
  StopContinue();
  // The handler must not call back into a node that is gone.
  if (OwnsRequest()) Handler()->RevokeRequest();
}

void InventoryRequestNode::DeclarePorts() {
  unskippable_ = &AddValueIn<bool>("Unskippable Action");
  key_ = &AddValueIn<std::string>("Key");
  timeout_ = &AddValueIn<float>("Timeout");
  AddFlowIn("In", this, &InventoryRequestNode::Enter);
  timeoutOut_ = &AddFlowOut("Timeout");
  continue_ = &AddFlowOut("Continue");
  notAvailable_ = &AddFlowOut("NotAvailable");
}

void InventoryRequestNode::OnGraphBegin() {
  narrativeSystemManager = RideRoot::NarrativeHub();
  handler = narrativeSystemManager ? &narrativeSystemManager->inventoryItemRequestHandler : nullptr;
}

IntentoryItemRequestHandler* InventoryRequestNode::Handler() const {
  return narrativeSystemManager ? handler : nullptr;
}

// Compares the pending callback by object and method, so a request placed by another node of this
// class does not count as this node's own.
bool InventoryRequestNode::OwnsRequest() {
  const IntentoryItemRequestHandler* h = Handler();
  return h && h->HasRequestPending() &&
         h->requestCompletionCallback ==
             IntentoryItemRequestHandler::Callback(this, &InventoryRequestNode::ContinueNextFrame);
}

void InventoryRequestNode::Enter(engine::graph::FlowSignal signal) {
  flow = signal;
  // Clears what an earlier run left behind; a leftover timeout flag would make ContinueNextFrame
  // ignore the new item.
  isTimingout = false;
  StopTimeout();
  StopContinue();
  timeout = timeout_->Value();
  if (!CheckFiniteValue(*this, "Timeout", timeout)) timeout = 0.0f;
  const std::string key = key_->Value();
  auto* record = CurrentInventoryRecord();
  // A missing record is treated like a missing item.
  if (record && record->HasInventoryItem(key)) {
    if (auto* h = Handler())
      h->RequestItem(key, requestAction, Cindervale::LocaKey::Interaction(requestAction),
                     IntentoryItemRequestHandler::Callback(this, &InventoryRequestNode::ContinueNextFrame),
                     unskippable_->Value());
    // Zero and negative values mean no time limit.
    if (timeout > 0.0f) {
      timeWaited = 0.0f;
      if (auto* hub = NarrativeSystemUpdater::Instance()) {  // logs when the ride scene has none
        hub->StartUpdating(UpdateAction(this, &InventoryRequestNode::WaitForTimeout));
        waitingForTimeout_ = true;
      }
    }
    SetStatus(engine::graph::NodeStatus::Running);
    return;
  }
  if (notAvailable_->IsConnected()) {
    notAvailable_->Fire(signal);
    return;
  }
  engine::Log::Warning("Inventory item '" + key +
                       "' requested but not available in inventory. FailPort is not connected! Assuming providing "
                       "item is critical, calling Continue out port.");
  continue_->Fire(signal);
}

void InventoryRequestNode::WaitForTimeout() {
  timeWaited += engine::Time::deltaTime();
  // With a timeout of 2 and frames of 0.5 seconds, the sums 0.5, 1.0 and 1.5 return here and the
  // fourth frame, at 2.0, goes on.
  if (timeWaited < timeout) return;
  // Set before the revoke, so a completion arriving from here on is dropped by ContinueNextFrame.
  isTimingout = true;
  // A newer request placed by another node stays alive.
  if (OwnsRequest()) Handler()->RevokeRequest();
  // Unsubscribed before firing, because the fired flow may lead back to In and start a new wait
  // that must not be cancelled.
  StopTimeout();
  timeoutOut_->Fire(flow);
}

void InventoryRequestNode::ContinueNextFrame() {
  if (isTimingout) return;
  // Once the item is given the time limit must not run out during the frame before Continue.
  StopTimeout();
  // A second completion must not subscribe Continue twice.
  if (continuing_) return;
  if (auto* hub = NarrativeSystemUpdater::Instance()) {
    hub->StartUpdating(UpdateAction(this, &InventoryRequestNode::Continue));
    continuing_ = true;
  }
}

void InventoryRequestNode::Continue() {
  // Status and subscription are settled before firing, so a flow that returns to In keeps its new
  // Running state.
  SetStatus(engine::graph::NodeStatus::Resting);
  StopContinue();
  continue_->Fire(flow);
}

void InventoryRequestNode::StopTimeout() {
  // Asks IsInstantiated first, because Instance() logs when there is no hub; the flag is cleared
  // either way.
  if (waitingForTimeout_ && NarrativeSystemUpdater::IsInstantiated())
    NarrativeSystemUpdater::Instance()->StopUpdating(UpdateAction(this, &InventoryRequestNode::WaitForTimeout));
  waitingForTimeout_ = false;
}

void InventoryRequestNode::StopContinue() {
  if (continuing_ && NarrativeSystemUpdater::IsInstantiated())
    NarrativeSystemUpdater::Instance()->StopUpdating(UpdateAction(this, &InventoryRequestNode::Continue));
  continuing_ = false;
}

}  // namespace Roadmoor
