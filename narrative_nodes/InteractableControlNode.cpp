/*
 * Looks the interactable up on each signal and invokes the interaction only once HasInteraction
 * has confirmed it.
 */
#include "narrative_nodes/InteractableControlNode.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"

namespace Roadmoor {

void InteractableControlNode::DeclarePorts() {
  AddFlowIn("In", this, &InteractableControlNode::OnEnter);
  out_ = &AddFlowOut("Out");
  key_ = &AddValueIn<std::string>("Key");
  interaction_ = &AddValueIn<std::string>("Interaction");
}

void InteractableControlNode::OnEnter(engine::graph::FlowSignal flow) {
  const std::string key = key_->Value();
  // An empty key skips the lookup, and myInteractable then keeps its earlier find, which nothing
  // uses until the next lookup replaces it.
  if (!key.empty() && GameManager::IsInstantiated()) {
    myInteractable = GameManager::FindAsset<RegisteredInteractable>(key);
    const std::string interaction = interaction_->Value();
    if (myInteractable && myInteractable->HasInteraction(interaction))
      myInteractable->InvokeInteraction(interaction);
  }
  out_->Fire(flow);
}

}  // namespace Roadmoor
