#pragma once
// NarrativeEventListenerNode ("Narrative Event Listener"): listens from "StartListen" to
// "StopListen"; every delivery of a listed name fires that name's output with the signal
// of "StartListen". It hears events while the game is paused, as the queue drains then.
// Ports: the event outputs, "StartOut", "StopOut", then the inputs "StartListen" and
// "StopListen".
#include "narrative/nodes/NarrativeEventListenerNodeBase.h"

namespace Roadmoor {

class NarrativeEventListenerNode : public NarrativeEventListenerNodeBase {
 protected:
  void DeclarePorts() override;
  void OnEvent(engine::graph::FlowOutPort* output) override;

 private:
  void StartListen(engine::graph::FlowSignal signal);
  void StopListen(engine::graph::FlowSignal signal);

  engine::graph::FlowOutPort* startOut = nullptr;
  engine::graph::FlowOutPort* stopOut = nullptr;
};

}  // namespace Roadmoor
