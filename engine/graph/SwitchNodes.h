#pragma once
// SwitchIntNode ("Switch Int"): flow "In" reads the value input "Value" and fires the output
// named by it, "0" to caseCount - 1; any other value fires "Default". caseCount is set
// before the ports are built (a graph file's field); below 0 it counts as 0.
#include <vector>

#include "engine/graph/GraphNode.h"
#include "engine/graph/ValuePorts.h"

namespace engine::graph {

class SwitchIntNode : public GraphNode {
 public:
  int caseCount = 2;

 protected:
  void DeclarePorts() override;

 private:
  void Enter(FlowSignal signal);

  ValueInPort<int>* value_ = nullptr;
  std::vector<FlowOutPort*> cases_;
  FlowOutPort* default_ = nullptr;
};

}  // namespace engine::graph
