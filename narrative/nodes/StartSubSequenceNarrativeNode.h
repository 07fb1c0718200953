#pragma once
// StartSubSequenceNarrativeNode ("Start SubSequence"): sets off a side branch that must not
// run over the main flow. "In" asks the hub for an interruption with "Priority" and fires
// "Start" at once; when a waiting node or a spoken line later gives up its point to the
// request, the node succeeds and fires "Finish" with the signal of "In", which runs the
// sub-sequence while the main flow stays paused. "OnOpenMenu" fires "Finish" at once, with
// no request. "Update" is never fired and "Critical" never read.
#include "engine/core/Ref.h"
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class NarrativeSystemManager;

class StartSubSequenceNarrativeNode : public GameGraphNode {
 public:
  ~StartSubSequenceNarrativeNode() override;

 protected:
  void DeclarePorts() override;

 private:
  void Enter(engine::graph::FlowSignal signal);
  void OnInterruptionRequestAnswered(bool approved);
  void OnOpenMenu(engine::graph::FlowSignal signal);

  engine::graph::FlowOutPort* outStart = nullptr;
  engine::graph::FlowOutPort* outUpdate = nullptr;
  engine::graph::FlowOutPort* outFinish = nullptr;
  engine::graph::ValueInPort<bool>* critical = nullptr;
  engine::graph::ValueInPort<int>* priority = nullptr;
  engine::Ref<NarrativeSystemManager> narrativeSystemManager;
  engine::graph::FlowSignal flow;
};

}  // namespace Roadmoor
