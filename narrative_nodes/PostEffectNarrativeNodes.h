#pragma once
// SetPostprocessingProfileV1NarrativeNode ("Post Effect V1") and
// SetPostprocessingProfileV2NarrativeNode ("Post Effect V2"): kept so that graphs holding
// them still load and run; "In" only fires "Out".
// Ports: "Out", "In".
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class SetPostprocessingProfileV1NarrativeNode : public GameGraphNode {
 protected:
  void DeclarePorts() override {
    auto& out = AddFlowOut("Out");
    AddFlowIn("In", [&out](engine::graph::FlowSignal flow) { out.Fire(flow); });
  }
};

class SetPostprocessingProfileV2NarrativeNode : public SetPostprocessingProfileV1NarrativeNode {};

}  // namespace Roadmoor
