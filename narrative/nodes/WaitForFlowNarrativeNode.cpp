/*
 * Keeps one arrival mark per input in calls, sized along with the ports and tested at each
 * arrival.
 */
#include "narrative/nodes/WaitForFlowNarrativeNode.h"

#include <algorithm>
#include <string>

namespace Roadmoor {

void WaitForFlowNarrativeNode::DeclarePorts() {
  fOut = &AddFlowOut("Out");
  calls.assign(static_cast<std::size_t>(std::max(0, _portCount)), false);
  for (int i = 0; i < _portCount; ++i)
    AddFlowIn(std::to_string(i), [this, i](engine::graph::FlowSignal signal) { Check(i, signal); });
}

void WaitForFlowNarrativeNode::Check(int index, engine::graph::FlowSignal signal) {
  calls[static_cast<std::size_t>(index)] = true;
  SetStatus(engine::graph::NodeStatus::Running);
  // With two inputs, 1 arriving first leaves {false, true} and waits, however often it repeats; 0
  // then completes the set.
  if (std::find(calls.begin(), calls.end(), false) != calls.end()) return;
  SetStatus(engine::graph::NodeStatus::Success);
  fOut->Fire(signal);
}

}  // namespace Roadmoor
