/*
 * Deletes a key from the ride's inventory record and lets the flow continue in the same call.
 */
#include "narrative_nodes/InventoryRemoveNode.h"

#include "narrative_nodes/InventoryRecord.h"
#include "narrative_nodes/NodeValueCheck.h"

namespace Roadmoor {

void InventoryRemoveNode::DeclarePorts() {
  key_ = &AddValueIn<std::string>("Key");
  AddFlowIn("In", this, &InventoryRemoveNode::Enter);
  out_ = &AddFlowOut("Out");
}

void InventoryRemoveNode::Enter(engine::graph::FlowSignal signal) {
  const std::string key = key_->Value();
  // An empty key and a missing record both fall through to the single Fire below, so neither stops
  // the graph.
  if (key.empty()) {
    ReportBadNodeValue(*this, "Key", "is empty");
  } else if (auto* record = CurrentInventoryRecord()) {
    record->RemoveInventoryItem(key);
  }
  out_->Fire(signal);
}

}  // namespace Roadmoor
