#pragma once
// GraphValueNode: the base of pure value nodes. They declare value ports only and compute
// when their outputs are read; SetVariable binds such a node to a variable of the graph's
// store by name.
#include <string>

#include "engine/graph/GraphNode.h"

namespace engine::graph {

class GraphValueNode : public GraphNode {
 public:
  virtual void SetVariable(const std::string& variableName) = 0;
};

}  // namespace engine::graph
