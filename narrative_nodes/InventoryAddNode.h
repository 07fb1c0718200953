#pragma once
// InventoryAddNode ("Inventory.Add"): adds "Key" to the current ride's inventory and hands
// the interactable registered under "Interactable" ("Key" when that is empty) its pick-up.
// In VR, with the rig's backpack, the interactable's parent also goes into the backpack's
// first free socket and, two seconds of game time later, the interactable gets back an
// unturned local pose of scale 1 (a routine of the graph's controller). Then "Out". An
// empty "Key" logs one error and goes on to "Out" without acting.
// Ports: "Key", "Interactable", "In", "Out".
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class RegisteredInteractable;

class InventoryAddNode : public GameGraphNode {
 public:
  static constexpr float RESET_TRANSFORM_DELAY = 2.0f;  // seconds of game time

  [[nodiscard]] std::string Title() const override { return "Inventory.Add"; }
  void Enter(engine::graph::FlowSignal signal);
  static engine::Routine ResetTransfrom(engine::Ref<RegisteredInteractable> interactable);

 protected:
  void DeclarePorts() override;

 private:
  void StoreInBackpack(RegisteredInteractable& interactable);

  engine::graph::ValueInPort<std::string>* key_ = nullptr;
  engine::graph::ValueInPort<std::string>* interactable_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
