#pragma once
// MacroNode: a node that embeds a nested graph. Its ports are the nested graph's doors: one
// flow input per MacroInputNode (named by its `portName`), one flow output per
// MacroOutputNode, in the nested graph's node order. The nested graph begins and ends with
// the graph holding the macro and uses that graph's variable store.
// In a graph file the nested graph is another graph file, named by the field `macro`.
#include <memory>
#include <string>

#include "engine/graph/Graph.h"

namespace engine::graph {

class MacroNode : public GraphNode {
 public:
  std::string macro;  // path of the nested graph's file

  MacroNode() = default;
  explicit MacroNode(std::unique_ptr<Graph> nested) : nested_(std::move(nested)) {}

  [[nodiscard]] Graph* NestedGraph() const { return nested_.get(); }
  // Before the macro is added to its graph: its ports are built from this graph.
  void SetNestedGraph(std::unique_ptr<Graph> nested) { nested_ = std::move(nested); }

  void OnGraphBegin() override;
  void OnGraphEnd() override;

 protected:
  void DeclarePorts() override;

 private:
  std::unique_ptr<Graph> nested_;
};

// Inside a nested graph: the macro's flow input `portName` fires this node's "Out".
class MacroInputNode : public GraphNode {
 public:
  std::string portName;
  [[nodiscard]] FlowOutPort& Out() const { return *out_; }

 protected:
  void DeclarePorts() override { out_ = &AddFlowOut("Out"); }

 private:
  FlowOutPort* out_ = nullptr;
};

// Inside a nested graph: a flow into "In" fires the macro's output `portName`.
class MacroOutputNode : public GraphNode {
 public:
  std::string portName;

 protected:
  void DeclarePorts() override { AddFlowIn("In", this, &MacroOutputNode::Exit); }

 private:
  friend class MacroNode;
  void Exit(FlowSignal signal) {
    if (exit_) exit_->Fire(signal);
  }
  FlowOutPort* exit_ = nullptr;
};

}  // namespace engine::graph
