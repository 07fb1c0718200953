#pragma once
// RequireInteractionNarrativeNode ("Require Interaction"): waits until the player performs
// one of the listed interactions (each entry the full event name "Object.Interaction"), with
// the event wait's "Timeout". In VR, when the node does wait, the look-direction arrow is
// requested for the first entry's interactable; looking at it runs that interaction, whose
// event then ends the wait.
// Ports: those of the event wait, over the list labelled "Interactions" / "Interaction".
#include <string>

#include "narrative/nodes/EventWaitNode.h"

namespace Roadmoor {

class RequireInteractionNarrativeNode : public EventWaitNode {
 protected:
  void Enter(engine::graph::FlowSignal flow) override;
  void GetNames(std::string& listName, std::string& listEntryName) const override {
    listName = "Interactions";
    listEntryName = "Interaction";
  }
  [[nodiscard]] std::string GetEventPrefix() const override { return {}; }
};

}  // namespace Roadmoor
