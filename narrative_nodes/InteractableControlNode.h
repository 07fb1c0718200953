#pragma once
// InteractableControlNode ("Interactable Control"): runs the interaction "Interaction" of
// the interactable "Key" as if the player had used it (which sends its narrative event),
// then "Out". An unknown interactable or interaction only fires "Out".
// Ports: "In", "Out", "Key", "Interaction".
#include <string>

#include "engine/core/Ref.h"
#include "narrative/nodes/IntegrityCheckedNodeBase.h"

namespace Roadmoor {

class RegisteredInteractable;

class InteractableControlNode : public IntegrityCheckedNodeBase {
 public:
  void OnEnter(engine::graph::FlowSignal flow);

 protected:
  void DeclarePorts() override;

 private:
  engine::graph::FlowOutPort* out_ = nullptr;
  engine::graph::ValueInPort<std::string>* key_ = nullptr;
  engine::graph::ValueInPort<std::string>* interaction_ = nullptr;
  engine::Ref<RegisteredInteractable> myInteractable;
};

}  // namespace Roadmoor
