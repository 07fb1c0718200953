/*
 * Passes an incoming flow on to the game manager's EndRide, and does nothing while no manager is
 * instantiated.
 */
#include "narrative/nodes/EndRideNarrativeNode.h"

#include "flow/GameManager.h"

namespace Roadmoor {

void EndRideNarrativeNode::DeclarePorts() { AddFlowIn("In", this, &EndRideNarrativeNode::Invoke); }

void EndRideNarrativeNode::Invoke(engine::graph::FlowSignal /*flow*/) {
  if (GameManager::IsInstantiated()) GameManager::Instance()->EndRide();
}

}  // namespace Roadmoor
