#pragma once
// NarrativeEventNodeUtils: declares one flow output per listed name on a node (while its
// ports are built) and maps each under its full event name: prefix + "." + name, or the
// name alone when there is no prefix.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "narrative/nodes/GameGraphNode.h"

namespace Roadmoor {

using OutputByName = std::map<std::string, engine::graph::FlowOutPort*, std::less<>>;

class NarrativeEventNodeUtils {
 public:
  // Clears both collections first; outputs keep the list's order.
  static void AddOutputPorts(GameGraphNode& node, std::vector<engine::graph::FlowOutPort*>& outputs,
                             OutputByName& outputByName, const std::vector<std::string>& elements,
                             std::string_view prefix = {});
  [[nodiscard]] static std::string FullEventName(std::string_view prefix, std::string_view name);
};

}  // namespace Roadmoor
