#pragma once
// SetInteractableNarrativeNode ("Set Interactable"): switches interactables or single
// interactions on or off. "Set All" mutes ("Value" false) or unmutes the interactions from
// the graph. Otherwise each key of "Set Specific" (read once, at graph start) sets, on every
// interactable registered under its object name, the named interaction's enabled flag or,
// without an interaction, the interactable's own flag, and refreshes its marker. Then "Out".
// Ports: "Set All", "Set Specific", "Value", "Out", "In".
#include <string>
#include <vector>

#include "narrative/nodes/IntegrityCheckedNodeBase.h"
#include "narrative_nodes/InteractableKeyList.h"

namespace Roadmoor {

class SetInteractableNarrativeNode : public IntegrityCheckedNodeBase {
 public:
  void OnGraphBegin() override;
  void Invoke(engine::graph::FlowSignal flow);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<bool>* setAll_ = nullptr;
  engine::graph::ValueInPort<std::vector<std::string>>* setSpecific_ = nullptr;
  engine::graph::ValueInPort<bool>* value_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
  InteractableKeyList valuesToSet;
};

}  // namespace Roadmoor
