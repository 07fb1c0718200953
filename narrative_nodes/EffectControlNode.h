#pragma once
// EffectControlNode ("Effect Control"): starts or stops the camera effect "Effect Name" by
// "Control Message", then "Out". An unknown name changes nothing. It never ticks.
// Ports: "Control Message", "Effect Name", "Out", "In".
#include <string>

#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class EffectControlNode : public UpdateNarrativeNode {
 public:
  enum class EffectControlValue { StartEffect = 0, StopEffect = 1 };

  void Invoke(engine::graph::FlowSignal flow);

 protected:
  void DeclarePorts() override;
  void OnUpdate() override {}

 private:
  engine::graph::ValueInPort<EffectControlValue>* controlMessage_ = nullptr;
  engine::graph::ValueInPort<std::string>* effectName_ = nullptr;
  engine::graph::FlowOutPort* out_ = nullptr;
};

}  // namespace Roadmoor
