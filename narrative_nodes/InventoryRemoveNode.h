#pragma once
// InventoryRemoveNode ("Inventory.Remove"): takes "Key" out of the current ride's inventory
// (nothing when it is not held), then "Out". An empty "Key" logs one error and goes on to
// "Out" without acting.
// Ports: "Key", "In", "Out".
#include <string>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class InventoryRemoveNode : public GameGraphNode {
 public:
  [[nodiscard]] std::string Title() const override { return "Inventory.Remove"; }
  void Enter(engine::graph::FlowSignal signal);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::string>* key_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
