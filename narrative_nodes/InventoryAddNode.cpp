/*
 * Records a picked-up item under its key and then lets the matching scene object react. The record
 * and the scene object are handled independently, so either may be absent without holding up the
 * other or the outgoing flow. In VR the node also starts a delayed routine, which runs on after
 * the flow has left.
 */
#include "narrative_nodes/InventoryAddNode.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/graph/Graph.h"
#include "engine/graph/GraphController.h"
#include "engine/xr/hands/SocketFilter.h"
#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative_nodes/InventoryRecord.h"
#include "narrative_nodes/NodeValueCheck.h"
#include "vr/OXR.h"
#include "vr/OXR_Rig.h"
#include "vr/VR_BackpackInventory.h"
#include "vr/VR_TossedItemCollector.h"

namespace Roadmoor {

void InventoryAddNode::DeclarePorts() {
  key_ = &AddValueIn<std::string>("Key");
  interactable_ = &AddValueIn<std::string>("Interactable");
  AddFlowIn("In", this, &InventoryAddNode::Enter);
  out_ = &AddFlowOut("Out");
}

void InventoryAddNode::Enter(engine::graph::FlowSignal signal) {
  const std::string key = key_->Value();
  if (key.empty()) {
    ReportBadNodeValue(*this, "Key", "is empty");
    out_->Fire(signal);
    return;
  }
  // Without a player service or a ride there is no record; the interactable below is still looked
  // up and told.
  if (auto* record = CurrentInventoryRecord()) record->AddInventoryItem(key);
  std::string name = interactable_->Value();
  // With key "map" and no interactable name, the lookup below uses "map".
  if (name.empty()) name = key;
  if (engine::Ref<RegisteredInteractable> interactable = GameManager::FindAsset<RegisteredInteractable>(name)) {
    interactable->OnAddedToInventory();
    if (VR::OXR::enabled) StoreInBackpack(*interactable);
  }
  // Fires within the same call, so nodes after this one run before the delayed pose reset.
  out_->Fire(signal);
}

void InventoryAddNode::StoreInBackpack(RegisteredInteractable& interactable) {
  auto* rig = VR::OXR_Rig::staticRig.Get();
  auto* backpack = rig ? rig->backpack.Get() : nullptr;
  if (!backpack) return;
  engine::Node* parent = interactable.node().parent();
  auto* filter = parent ? parent->GetComponent<engine::xr::hands::SocketFilter>() : nullptr;
  if (!filter)
    engine::Log::Warning("[Inventory.Add] " + interactable.node().name() +
                         " has no socket filter on its parent; it is not put into the backpack.");
  if (auto* collector = backpack->ItemCollector()) collector->StoreOnFirstEmptySlot(filter);
  // The controller runs the routine, so without a graph or controller the pose is not reset.
  if (auto* controller = GetGraph() ? GetGraph()->Controller() : nullptr)
    controller->StartRoutine(ResetTransfrom(&interactable));
}

// Static and given its Ref by value, so the suspended routine depends neither on this node nor on
// a caller's variable.
engine::Routine InventoryAddNode::ResetTransfrom(engine::Ref<RegisteredInteractable> interactable) {
  co_await engine::WaitSeconds(RESET_TRANSFORM_DELAY);
  // Checked after the wait, since the interactable may have gone in the meantime.
  if (!interactable) co_return;
  interactable->node().SetLocalRotation(engine::QuaternionIdentity());
  interactable->node().SetLocalScale(engine::Vector3{1.0f});
}

}  // namespace Roadmoor
