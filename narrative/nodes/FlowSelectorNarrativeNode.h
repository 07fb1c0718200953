#pragma once
// FlowSelectorNarrativeNode ("Flow Selector"): pairs of a numbered input and output; "In"
// opens the node and the first numbered input to arrive while it is open goes through to
// its output, closing it; the others end here. A "Timeout" above 0 closes it through
// "Timeout" once that many scaled seconds have passed. While open it offers an
// interruption point each tick and stands still while a sub-sequence holds it.
// Ports: "In", the input "Timeout", the output "Timeout", then the input and output named
// 0 to inFlowCount - 1.
#include <vector>

#include "engine/core/Ref.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class NarrativeSystemManager;

class FlowSelectorNarrativeNode : public UpdateNarrativeNode {
 public:
  int inFlowCount = 1;

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal signal) override;
  void OnUpdate() override;

 private:
  void CallOutputWithIndex(int index, engine::graph::FlowSignal signal);
  void ResumeAfterInterruption();

  engine::graph::ValueInPort<float>* timeout = nullptr;
  engine::graph::FlowOutPort* outTimeOut = nullptr;
  std::vector<engine::graph::FlowInPort*> inFlows;
  std::vector<engine::graph::FlowOutPort*> outFlows;
  float countdown = 0;
  engine::Ref<NarrativeSystemManager> narrativeSystemManager;
  bool offering_ = false;
  bool resumedDuringOffer_ = false;
};

}  // namespace Roadmoor
