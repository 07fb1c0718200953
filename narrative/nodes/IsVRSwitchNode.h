#pragma once
// IsVRSwitchNode ("Switch IsVR"): "In" fires "VR" when the game runs in VR, else "Not VR".
#include "narrative/nodes/GameGraphNode.h"
#include "vr/OXR.h"

namespace Roadmoor {

class IsVRSwitchNode : public GameGraphNode {
 protected:
  void DeclarePorts() override {
    auto& vr = AddFlowOut("VR");
    auto& notVR = AddFlowOut("Not VR");
    AddFlowIn("In", [&vr, &notVR](engine::graph::FlowSignal signal) { (VR::OXR::enabled ? vr : notVR).Fire(signal); });
  }
};

}  // namespace Roadmoor
