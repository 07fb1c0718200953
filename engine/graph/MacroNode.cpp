/*
 * Joins a nested graph to the macro that holds it: flows cross at the door nodes, and begin and
 * end calls are passed down to the nested nodes.
 */
#include "engine/graph/MacroNode.h"

namespace engine::graph {

void MacroNode::DeclarePorts() {
  if (!nested_) return;
  // The parent link ties the nested graph to the one the macro was just attached to.
  nested_->parent_ = GetGraph();
  for (const auto& node : nested_->Nodes()) {
    if (auto* entry = dynamic_cast<MacroInputNode*>(node.get())) {
      AddFlowIn(entry->portName, [entry](FlowSignal signal) { entry->Out().Fire(signal); });
    } else if (auto* exit = dynamic_cast<MacroOutputNode*>(node.get())) {
      // The exit node borrows a port this macro owns; until it is set, a flow into the exit node
      // goes nowhere.
      exit->exit_ = &AddFlowOut(exit->portName);
    }
  }
}

void MacroNode::OnGraphBegin() {
  if (nested_) nested_->BeginNodes();
}

void MacroNode::OnGraphEnd() {
  if (nested_) nested_->EndNodes();
}

}  // namespace engine::graph
