#pragma once
// InteractableValueNarrativeNode ("Interactable Value"): binds at graph start to the
// InteractableExtensionValue of the interactable "Key" (the first under that name) and then
// fires, with a fresh signal, "Increase" and "Decrease" on each use of the extension's two
// interactions and "OnValueChange" on each change, each only when connected. The value
// outputs read the extension (0 while unbound). Without the interactable or the extension
// it logs one line and stays silent.
// Ports: "Key", "Value", "MinValue", "MaxValue", "Step", "Increase", "Decrease", "OnValueChange".
#include <string>

#include "interaction/extensions/InteractableExtensionValue.h"
#include "narrative/nodes/GameGraphNode.h"
#include "narrative_nodes/InteractableExtensionBinding.h"

namespace Roadmoor {

class InteractableValueNarrativeNode : public GameGraphNode {
 public:
  void OnGraphBegin() override;

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::string>* key_ = nullptr;
  engine::graph::FlowOutPort* increase_ = nullptr;
  engine::graph::FlowOutPort* decrease_ = nullptr;
  engine::graph::FlowOutPort* onValueChange_ = nullptr;
  engine::graph::FlowSignal myFlow;
  InteractableExtensionBinding<InteractableExtensionValue> myInteractableExtension;
};

}  // namespace Roadmoor
