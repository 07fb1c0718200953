/*
 * Switches groups of scene objects on or off by registry key. Both inputs walk the same key list
 * and look up each key afresh, so objects registered since the last run are included. They differ
 * in where the new state comes from: one shared value for "Set", each object's own state for
 * "Toggle".
 */
#include "narrative_nodes/SetActiveNarrativeNode.h"

#include "engine/core/Log.h"
#include "interaction/RegisteredActivateable.h"
#include "interaction/SceneObjectRegistry.h"

namespace Roadmoor {

void SetActiveNarrativeNode::DeclarePorts() {
  sceneNodes_ = &AddValueIn<std::vector<std::string>>("SceneNodes");
  setValue_ = &AddValueIn<bool>("setValue");
  out_ = &AddFlowOut("Out");
  AddFlowIn("Set", this, &SetActiveNarrativeNode::Set);
  AddFlowIn("Toggle", this, &SetActiveNarrativeNode::Toggle);
}

void SetActiveNarrativeNode::Set(engine::graph::FlowSignal signal) {
  // Read once before the loop, so all objects of one run get the same value.
  const bool value = setValue_->Value();
  for (const std::string& key : sceneNodes_->Value()) {
    const auto found = SceneObjectRegistry::FindAssets<RegisteredActivateable>(key);
    if (!found || found->empty()) {
      engine::Log::Error("No Activateable found for key '" + key + "'");
      // One key without a match does not hold back the keys after it.
      continue;
    }
    // Entries of the found list can be empty references, hence the test on each.
    for (const auto& activateable : *found)
      if (activateable) activateable->SetActiveState(value);
  }
  out_->Fire(signal);
}

// Objects in different states stay different, since each flips its own. An object registered under
// two listed keys is toggled twice in one run and ends as it began.
void SetActiveNarrativeNode::Toggle(engine::graph::FlowSignal signal) {
  for (const std::string& key : sceneNodes_->Value())
    if (const auto found = SceneObjectRegistry::FindAssets<RegisteredActivateable>(key))
      for (const auto& activateable : *found)
        if (activateable) activateable->ToggleActiveState();
  out_->Fire(signal);
}

}  // namespace Roadmoor
