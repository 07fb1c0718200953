#include "narrative/nodes/UpdateNarrativeNode.h"

#include "framework/updates/Hubs.h"

namespace Roadmoor {

UpdateNarrativeNode::~UpdateNarrativeNode() {
  // A node that dies while ticking (its graph was unloaded) must leave the hub's list.
  StopUpdating();
}

void UpdateNarrativeNode::DeclarePorts() { flowIn = &AddFlowIn("In", this, &UpdateNarrativeNode::Enter); }

void UpdateNarrativeNode::Enter(engine::graph::FlowSignal signal) {
  SetStatus(engine::graph::NodeStatus::Running);
  flow = signal;
  StartUpdating();
}

void UpdateNarrativeNode::Leave() {
  StopUpdating();
  SetStatus(engine::graph::NodeStatus::Resting);
}

void UpdateNarrativeNode::StartUpdating() {
  if (isUpdating) return;
  auto* hub = NarrativeSystemUpdater::Instance();  // logs when the ride scene has none
  if (!hub) return;
  hub->StartUpdating(UpdateAction(this, &UpdateNarrativeNode::OnUpdate));
  isUpdating = true;
}

void UpdateNarrativeNode::StopUpdating() {
  if (isUpdating && NarrativeSystemUpdater::IsInstantiated())
    NarrativeSystemUpdater::Instance()->StopUpdating(UpdateAction(this, &UpdateNarrativeNode::OnUpdate));
  isUpdating = false;
}

}  // namespace Roadmoor
