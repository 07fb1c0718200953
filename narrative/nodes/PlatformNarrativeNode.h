#pragma once
// PlatformNarrativeNode ("Platform Node"): "In" fires "is Platform" when the platforms set
// in the editor include the running one, else "NOT Platform".
#include "narrative/nodes/IntegrityCheckedNodeBase.h"
#include "platform/Platform.h"

namespace Roadmoor {

class PlatformNarrativeNode : public IntegrityCheckedNodeBase {
 public:
  Platform platformSerialized = Platform::None;

 protected:
  void DeclarePorts() override {
    AddFlowIn("In", this, &PlatformNarrativeNode::Enter);
    isPlatform = &AddFlowOut("is Platform");
    notPlatform = &AddFlowOut("NOT Platform");
  }

 private:
  void Enter(engine::graph::FlowSignal signal) {
    platform = platformSerialized;
    (PlatformExtensions::IsCurrentPlatform(platform) ? isPlatform : notPlatform)->Fire(signal);
  }

  Platform platform = Platform::None;
  engine::graph::FlowOutPort* isPlatform = nullptr;
  engine::graph::FlowOutPort* notPlatform = nullptr;
};

}  // namespace Roadmoor
