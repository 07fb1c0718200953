#pragma once
// WaitForMarkerEventNode ("Wait for Marker Event"): an event wait for the car driving over
// spline markers: a listed marker m is awaited as "SplineMarker." + m.
#include "narrative/nodes/EventWaitNode.h"

namespace Roadmoor {

class WaitForMarkerEventNode : public EventWaitNode {
 protected:
  void GetNames(std::string& listName, std::string& listEntryName) const override {
    listName = "Markers";
    listEntryName = "Marker";
  }
  [[nodiscard]] std::string GetEventPrefix() const override { return "SplineMarker"; }
};

}  // namespace Roadmoor
