/*
 * DeclarePorts makes one output per interaction, and OnGraphBegin ties each connected one to a
 * narrative event on the hub. When the hub raises the event, the handler fires that output with
 * myFlow. RemoveHandlers undoes the registration, both before a new one and on destruction.
 */
#include "narrative_nodes/InteractableNarrativeNode.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "narrative/NarrativeSystemManager.h"
#include "narrative/RideRoot.h"

namespace Roadmoor {

InteractableNarrativeNode::~InteractableNarrativeNode() { RemoveHandlers(); }

void InteractableNarrativeNode::DeclarePorts() {
  key_ = &AddValueIn<std::string>("Key");
  AddValueOut<bool>("is visible", [this] { return myInteractable && myInteractable->IsVisible(); });
  AddValueOut<bool>("is interactable", [this] { return myInteractable && myInteractable->IsInteractable(); });
  AddFlowOut("OnClick");
  AddFlowOut("OnHover");
  // Drops pointers to ports from an earlier declaration.
  interactionOutputs.clear();
  for (const std::string& interaction : interactions)
    interactionOutputs[interaction] = &AddFlowOut(interaction);
  myFlow = engine::graph::FlowSignal{};
}

// An unknown name gives false, so the at() in OnGraphBegin cannot throw.
bool InteractableNarrativeNode::IsInteractionOutputConnected(const std::string& interaction) const {
  const auto found = interactionOutputs.find(interaction);
  return found != interactionOutputs.end() && found->second->IsConnected();
}

void InteractableNarrativeNode::OnGraphBegin() {
  // Without this a second graph start would register each handler twice.
  RemoveHandlers();
  const std::string key = key_->Value();
  myInteractable = GameManager::FindAsset<RegisteredInteractable>(key);
  hub_ = RideRoot::NarrativeHub();
  if (!hub_) return;
  for (const std::string& interaction : interactions) {
    if (!IsInteractionOutputConnected(interaction)) continue;
    engine::graph::FlowOutPort* out = interactionOutputs.at(interaction);
    // Key "Door" with interaction "Open" listens for "Door.Open". The name alone counts, so
    // handlers are registered even when no interactable was found.
    handledEvents_.push_back(key + "." + interaction);
    hub_->eventSystem.RegisterAction(
        handledEvents_.back(),
        EventCallback::Keyed(this, [this, out](const std::string&) { out->Fire(myFlow); }));
  }
}

void InteractableNarrativeNode::RemoveHandlers() {
  // The empty lambda is enough because Keyed matches handlers by this node, not by their body. If
  // the hub is gone, only the list is cleared.
  if (auto* hub = hub_.Get())
    for (const std::string& event : handledEvents_)
      hub->eventSystem.Deregister(event, EventCallback::Keyed(this, [](const std::string&) {}));
  handledEvents_.clear();
}

}  // namespace Roadmoor
