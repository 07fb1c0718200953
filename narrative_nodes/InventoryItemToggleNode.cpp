/*
 * Passes a toggle index from the graph to an inventory item and lets the flow continue in the same
 * call.
 */
#include "narrative_nodes/InventoryItemToggleNode.h"

namespace Roadmoor {

void InventoryItemToggleNode::DeclarePorts() {
  item_ = &AddValueIn<std::shared_ptr<InventoryItem>>("Inventory Item");
  toggleIndex_ = &AddValueIn<int>("Toggle Index");
  AddFlowIn("In", this, &InventoryItemToggleNode::Enter);
  out_ = &AddFlowOut("Out");
}

void InventoryItemToggleNode::Enter(engine::graph::FlowSignal signal) {
  // The local shared_ptr keeps the item alive throughout Toggle.
  if (const std::shared_ptr<InventoryItem> item = item_->Value()) item->Toggle(toggleIndex_->Value());
  out_->Fire(signal);
}

}  // namespace Roadmoor
