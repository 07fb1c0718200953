/*
 * Sets the unskippable flag on a prepared list of interactions. The key texts are parsed when the
 * graph begins, and each flow through "In" applies the current "Value" to the interactables found
 * for those keys.
 */
#include "narrative_nodes/SetInteractionObligatoryNarrativeNode.h"

#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

void SetInteractionObligatoryNarrativeNode::DeclarePorts() {
  interactionsToSet_ = &AddValueIn<std::vector<std::string>>("Interactions To Set");
  value_ = &AddValueIn<bool>("Value");
  out_ = &AddFlowOut("Out");
  AddFlowIn("In", this, &SetInteractionObligatoryNarrativeNode::Invoke);
}

// Texts that reach the input after this point have no effect on the list that Invoke walks.
void SetInteractionObligatoryNarrativeNode::OnGraphBegin() { valuesToSet.Build(interactionsToSet_->Value()); }

void SetInteractionObligatoryNarrativeNode::Invoke(engine::graph::FlowSignal flow) {
  const bool value = value_->Value();
  valuesToSet.ForEach([value](RegisteredInteractable& interactable, const InteractableKey& key) {
    // The flag belongs to a single interaction, so "Door.Open" is set and a bare "Door" is passed
    // over.
    if (key.hasInteractionKey()) interactable.SetInteractionUnskippable(key.interactionKey, value);
  });
  out_->Fire(flow);
}

}  // namespace Roadmoor
