#pragma once
// WaitForNarrativeEventNode ("Wait for Narrative Event"): an event wait for the listed
// names as they stand, without prefix.
#include "narrative/nodes/EventWaitNode.h"

namespace Roadmoor {

class WaitForNarrativeEventNode : public EventWaitNode {
 protected:
  void GetNames(std::string& listName, std::string& listEntryName) const override {
    listName = "Events";
    listEntryName = "Event";
  }
  [[nodiscard]] std::string GetEventPrefix() const override { return {}; }
};

}  // namespace Roadmoor
