/*
 * Turns player interactions on or off, either globally through the game manager or for a prepared
 * list of keys. OnGraphBegin parses the key texts into valuesToSet, and Invoke walks that list, so
 * the graph's begin must come before the first flow. The new value is read at each run, while the
 * list is not.
 */
#include "narrative_nodes/SetInteractableNarrativeNode.h"

#include "flow/GameManager.h"
#include "interaction/RegisteredInteractable.h"
#include "ui/UIManager.h"

namespace Roadmoor {

void SetInteractableNarrativeNode::DeclarePorts() {
  setAll_ = &AddValueIn<bool>("Set All");
  setSpecific_ = &AddValueIn<std::vector<std::string>>("Set Specific");
  value_ = &AddValueIn<bool>("Value");
  out_ = &AddFlowOut("Out");
  AddFlowIn("In", this, &SetInteractableNarrativeNode::Invoke);
}

void SetInteractableNarrativeNode::OnGraphBegin() { valuesToSet.Build(setSpecific_->Value()); }

void SetInteractableNarrativeNode::Invoke(engine::graph::FlowSignal flow) {
  const bool value = value_->Value();
  // Without a game manager "Set All" changes nothing, whereas listed keys are still set and only
  // their marker refresh is left out. "Out" fires either way.
  auto* game = GameManager::IsInstantiated() ? GameManager::Instance() : nullptr;
  if (setAll_->Value()) {
    if (game && value) game->UnmuteInteractionsFromGraph();
    if (game && !value) game->MuteInteractionsFromGraph();
  } else {
    auto* ui = game ? game->UIManager() : nullptr;
    valuesToSet.ForEach([&](RegisteredInteractable& interactable, const InteractableKey& key) {
      // "Door.Open" switches just that interaction, while "Door" switches the whole interactable.
      if (key.hasInteractionKey()) {
        interactable.SetInteractionEnabled(key.interactionKey, value);
      } else {
        interactable.SetIsInteractable(value);
      }
      // Comes after the flag is set, so that the refresh sees the new state.
      if (ui) ui->UpdateInteractableUI(interactable);
    });
  }
  out_->Fire(flow);
}

}  // namespace Roadmoor
