#pragma once
// WaitSpecificTimeNarrativeNode ("Wait Time"): waits "Wait Time" real seconds (the time
// scale does not change them). "In" fires "Start"; each tick while time remains fires
// "Update", counts the unscaled frame time down and, unless nonInterruptible, offers an
// interruption point; the tick after the time ran out leaves through "Finish". It stands
// still in a pause (no ticks), while a sub-sequence holds it and while Pause(true) holds.
// Stop leaves without "Finish".
// Ports: "In", "Wait Time", "Start", "Update", "Finish".
#include "engine/core/Ref.h"
#include "narrative/nodes/UpdateNarrativeNode.h"

namespace Roadmoor {

class NarrativeSystemManager;

class WaitSpecificTimeNarrativeNode : public UpdateNarrativeNode {
 public:
  bool nonInterruptible = false;

  void Stop() { UpdateNarrativeNode::Leave(); }
  void Pause(bool pause) { pauseWaiting = pause; }

 protected:
  void DeclarePorts() override;
  void Enter(engine::graph::FlowSignal signal) override;
  void OnUpdate() override;
  void Leave() override;

 private:
  void ResumeAfterInterruption();

  engine::graph::ValueInPort<float>* waitTime = nullptr;
  engine::graph::FlowOutPort* outStart = nullptr;
  engine::graph::FlowOutPort* outUpdate = nullptr;
  engine::graph::FlowOutPort* outFinish = nullptr;
  float timer = 0;
  engine::Ref<NarrativeSystemManager> narrativeSystemManager;
  bool pauseWaiting = false;
  bool offering_ = false;
  bool resumedDuringOffer_ = false;
};

}  // namespace Roadmoor
