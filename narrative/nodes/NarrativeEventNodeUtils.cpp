/*
 * Builds a node's event outputs in list order together with a lookup by full event name.
 */
#include "narrative/nodes/NarrativeEventNodeUtils.h"

namespace Roadmoor {

void NarrativeEventNodeUtils::AddOutputPorts(GameGraphNode& node, std::vector<engine::graph::FlowOutPort*>& outputs,
                                             OutputByName& outputByName, const std::vector<std::string>& elements,
                                             std::string_view prefix) {
  outputs.clear();
  outputByName.clear();
  for (const auto& element : elements) {
    auto& port = node.AddFlowOut(element);
    // A name listed twice leaves the later port in the map, while outputs receives an entry for
    // both.
    outputByName.insert_or_assign(FullEventName(prefix, element), &port);
    outputs.push_back(&port);
  }
}

std::string NarrativeEventNodeUtils::FullEventName(std::string_view prefix, std::string_view name) {
  std::string full;
  // "ride" and "start" give "ride.start"; an empty prefix adds no dot.
  if (!prefix.empty()) full.append(prefix).append(".");
  full.append(name);
  return full;
}

}  // namespace Roadmoor
