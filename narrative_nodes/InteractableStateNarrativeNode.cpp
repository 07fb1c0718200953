/*
 * Exposes the on/off state of one interactable extension to a narrative graph. Ports are declared
 * first and the extension is bound when the graph begins; after that its events drive the flow
 * outputs, while the value output reads it on demand.
 */
#include "narrative_nodes/InteractableStateNarrativeNode.h"

namespace Roadmoor {

void InteractableStateNarrativeNode::DeclarePorts() {
  key_ = &AddValueIn<std::string>("Key");
  AddValueOut<bool>("State", [this] {
    const auto* extension = myInteractableExtension.Extension();
    return extension && extension->State;
  });
  activate_ = &AddFlowOut("Activate");
  deactivate_ = &AddFlowOut("Deactivate");
  onToggle_ = &AddFlowOut("OnToggle");
}

// Needs DeclarePorts to have run, since the port pointers dereferenced here are null until then.
void InteractableStateNarrativeNode::OnGraphBegin() {
  auto* extension = myInteractableExtension.Bind(key_->Value(), "InteractableExtensionState");
  if (!extension) return;
  // Taking a member's address through a null pointer is undefined, so an absent interaction is
  // turned into a null event pointer first.
  auto onInteracted = [](Interaction* interaction) {
    return interaction ? &interaction->onInteracted : nullptr;
  };
  myInteractableExtension.Listen(onInteracted(extension->ActivateInteraction), *activate_, myFlow);
  myInteractableExtension.Listen(onInteracted(extension->DeactivateInteraction), *deactivate_, myFlow);
  myInteractableExtension.Listen(&extension->onToggle, *onToggle_, myFlow);
}

}  // namespace Roadmoor
