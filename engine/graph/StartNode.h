#pragma once
// StartNode: fires "Out" with a fresh signal once the graph has begun (after every node's
// OnGraphBegin).
#include "engine/graph/GraphNode.h"

namespace engine::graph {

class StartNode : public GraphNode {
 public:
  [[nodiscard]] FlowOutPort& Out() const { return *out_; }

 protected:
  void DeclarePorts() override { out_ = &AddFlowOut("Out"); }

 private:
  FlowOutPort* out_ = nullptr;
};

}  // namespace engine::graph
