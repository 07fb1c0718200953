#pragma once
// SendEventNode ("Send Narrative Event"): "In" queues the text of "Event" on the ride's
// narrative event queue, when there is a ride, and fires "Out".
#include <string>

#include "narrative/NarrativeSystemManager.h"
#include "narrative/nodes/IntegrityCheckedNodeBase.h"

namespace Roadmoor {

class SendEventNode : public IntegrityCheckedNodeBase {
 protected:
  void DeclarePorts() override {
    eventName = &AddValueIn<std::string>("Event");
    AddFlowIn("In", this, &SendEventNode::Invoke);
    out = &AddFlowOut("Out");
  }

 private:
  void Invoke(engine::graph::FlowSignal signal) {
    if (NarrativeSystemManager* hub = RideRoot::NarrativeHub()) hub->eventSystem.SendEvent(eventName->Value());
    out->Fire(signal);
  }

  engine::graph::ValueInPort<std::string>* eventName = nullptr;
  engine::graph::FlowOutPort* out = nullptr;
};

}  // namespace Roadmoor
