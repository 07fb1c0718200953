#pragma once
// GraphEventNode: fires "Out" with a fresh signal each time a graph event named `eventName`
// reaches its graph. Node types that react to graph events derive from it and override
// OnGraphEvent.
#include <string>

#include "engine/graph/GraphNode.h"

namespace engine::graph {

class GraphEventNode : public GraphNode {
 public:
  std::string eventName;

  [[nodiscard]] FlowOutPort& Out() const { return *out_; }
  // Called by the graph for an event of this node's name.
  virtual void OnGraphEvent() { out_->Fire(FlowSignal{}); }

 protected:
  void DeclarePorts() override { out_ = &AddFlowOut("Out"); }

 private:
  FlowOutPort* out_ = nullptr;
};

}  // namespace engine::graph
