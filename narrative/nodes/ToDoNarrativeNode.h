#pragma once
// ToDoNarrativeNode ("TO DO"): a placeholder that passes the flow from its input " " to its
// output " " (one blank each); toDo holds the authors' note.
#include <string>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

class ToDoNarrativeNode : public GameGraphNode {
 public:
  std::string toDo;

 protected:
  void DeclarePorts() override {
    auto& out = AddFlowOut(" ");
    AddFlowIn(" ", [&out](engine::graph::FlowSignal signal) { out.Fire(signal); });
  }
};

}  // namespace Roadmoor
