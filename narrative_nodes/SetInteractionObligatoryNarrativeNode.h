#pragma once
// SetInteractionObligatoryNarrativeNode ("Set Interaction Unskippable"): marks interactions
// as unskippable or not: each key "Object.Interaction" of "Interactions To Set" (read once,
// at graph start) sets "Value" on that interaction of every interactable registered under
// the object name; a key without an interaction changes nothing. Then "Out".
// Ports: "Interactions To Set", "Value", "Out", "In".
#include <string>
#include <vector>

#include "narrative/nodes/IntegrityCheckedNodeBase.h"
#include "narrative_nodes/InteractableKeyList.h"

namespace Roadmoor {

class SetInteractionObligatoryNarrativeNode : public IntegrityCheckedNodeBase {
 public:
  void OnGraphBegin() override;
  void Invoke(engine::graph::FlowSignal flow);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::vector<std::string>>* interactionsToSet_ = nullptr;
  engine::graph::ValueInPort<bool>* value_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
  InteractableKeyList valuesToSet;
};

}  // namespace Roadmoor
