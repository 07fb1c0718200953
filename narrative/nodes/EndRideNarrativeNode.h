#pragma once
// EndRideNarrativeNode ("End Ride"): "In" ends the ride through the ride root, which
// records it as finished in the save game and returns to the main menu. Nothing is fired.
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class EndRideNarrativeNode : public GameGraphNode {
 protected:
  void DeclarePorts() override;

 private:
  void Invoke(engine::graph::FlowSignal flow);
};

}  // namespace Roadmoor
