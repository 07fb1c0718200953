#pragma once
// UpdateNarrativeNode: base of nodes that run over several frames. "In" enters the node
// (Running, keeps the signal, starts ticking); while ticking, OnUpdate runs once per frame
// from the narrative update hub (NarrativeSystemUpdater, frame step 4), which every pause
// stops; Leave stops the ticks and rests the node. Subclasses call DeclarePorts first.
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/IntegrityCheckedNodeBase.h"

namespace Roadmoor {

class UpdateNarrativeNode : public IntegrityCheckedNodeBase {
 public:
  ~UpdateNarrativeNode() override;

  [[nodiscard]] bool IsUpdating() const { return isUpdating; }

 protected:
  void DeclarePorts() override;

  virtual void Enter(engine::graph::FlowSignal flow);
  virtual void OnUpdate() = 0;
  virtual void Leave();

  // Subscribes OnUpdate to the narrative update hub, once.
  void StartUpdating();
  void StopUpdating();

  engine::graph::FlowSignal flow;
  engine::graph::FlowInPort* flowIn = nullptr;
  bool isUpdating = false;
};

}  // namespace Roadmoor
