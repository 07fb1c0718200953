#pragma once
// NarrativeEventListenerNodeBase: base of nodes with one output per listed narrative event
// (declared while the ports are built). While the list is registered, OnEvent runs for
// each delivery with that event's output (null for a name that is not mapped).
#include "engine/graph/FlowSignal.h"
#include "narrative/nodes/DynamicNarrativeEventList.h"
#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class NarrativeEventListenerNodeBase : public GameGraphNode {
 public:
  DynamicNarrativeEventList eventList;

 protected:
  void DeclarePorts() override {
    eventList.Init(*this, DynamicNarrativeEventList::OnEventCallback(this, &NarrativeEventListenerNodeBase::OnEvent));
  }
  virtual void OnEvent(engine::graph::FlowOutPort* output) = 0;
  void Register() { eventList.Register(); }
  void Deregister() { eventList.Deregister(); }

  engine::graph::FlowSignal flow;  // kept by the subclasses
};

}  // namespace Roadmoor
