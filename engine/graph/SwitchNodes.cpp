/*
 * Builds one flow output per case and routes each incoming flow by the integer read at that
 * moment.
 */
#include "engine/graph/SwitchNodes.h"

#include <string>

#include "engine/graph/FlowPorts.h"

namespace engine::graph {

void SwitchIntNode::DeclarePorts() {
  AddFlowIn("In", this, &SwitchIntNode::Enter);
  value_ = &AddValueIn<int>("Value");
  cases_.clear();
  // With caseCount 2 the outputs are "0", "1" and "Default"; values 2 and -1 both go to "Default".
  for (int i = 0; i < caseCount; ++i) cases_.push_back(&AddFlowOut(std::to_string(i)));
  default_ = &AddFlowOut("Default");
}

void SwitchIntNode::Enter(FlowSignal signal) {
  const int value = value_->Value();
  if (value >= 0 && static_cast<std::size_t>(value) < cases_.size())
    cases_[static_cast<std::size_t>(value)]->Fire(signal);
  else
    default_->Fire(signal);
}

}  // namespace engine::graph
