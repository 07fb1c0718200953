#pragma once
// InteractableStateNarrativeNode ("Interactable State"): binds at graph start to the
// InteractableExtensionState of the interactable "Key" (the first under that name) and then
// fires, with a fresh signal, "Activate" and "Deactivate" on each use of the extension's two
// interactions and "OnToggle" on its toggle, each only when connected. "State" reads the
// extension's state (false while unbound). Without the interactable or the extension it
// logs one line and stays silent.
// Ports: "Key", "State", "Activate", "Deactivate", "OnToggle".
#include <string>

#include "interaction/extensions/InteractableExtensionState.h"
#include "narrative/nodes/GameGraphNode.h"
#include "narrative_nodes/InteractableExtensionBinding.h"

namespace Roadmoor {

class InteractableStateNarrativeNode : public GameGraphNode {
 public:
  void OnGraphBegin() override;

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::ValueInPort<std::string>* key_ = nullptr;
  engine::graph::FlowOutPort* activate_ = nullptr;
  engine::graph::FlowOutPort* deactivate_ = nullptr;
  engine::graph::FlowOutPort* onToggle_ = nullptr;
  engine::graph::FlowSignal myFlow;
  InteractableExtensionBinding<InteractableExtensionState> myInteractableExtension;
};

}  // namespace Roadmoor
