#pragma once
// DynamicNodeOutputList: an editor-set list of names, turned into one flow output per name
// when the node's ports are built, and the outputs found again by name.
#include <string>
#include <string_view>
#include <vector>

#include "narrative/nodes/NarrativeEventNodeUtils.h"

namespace Roadmoor {

class DynamicNodeOutputList {
 public:
  std::vector<std::string> elements;
  std::vector<engine::graph::FlowOutPort*> outputs;
  OutputByName outputByName;

  void AddOutputPortsTo(GameGraphNode& node) {
    NarrativeEventNodeUtils::AddOutputPorts(node, outputs, outputByName, elements);
  }
  // Null for a name that is not mapped.
  [[nodiscard]] engine::graph::FlowOutPort* GetOutputByName(std::string_view name) const {
    const auto found = outputByName.find(name);
    return found == outputByName.end() ? nullptr : found->second;
  }
  template <class F>
  void ForEach(F&& action) const {
    for (const auto& element : elements) action(element);
  }
};

}  // namespace Roadmoor
