#pragma once
// InventoryItemToggleNode ("Inventory.ToggleItem"): switches the look of "Inventory Item" to
// its variant "Toggle Index" (clamped by the item), then "Out"; without an item only "Out".
// Ports: "Inventory Item", "Toggle Index", "In", "Out".
#include <memory>
#include <string>

#include "interaction/inventory/InventoryItem.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class InventoryItemToggleNode : public GameGraphNode {
 public:
  [[nodiscard]] std::string Title() const override { return "Inventory.ToggleItem"; }
  void Enter(engine::graph::FlowSignal signal);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::shared_ptr<InventoryItem>>* item_ = nullptr;
  engine::graph::ValueInPort<int>* toggleIndex_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
