/*
 * Runs a set of nodes: Begin fills the variable store, tells the nodes that the run has begun and
 * only then fires the start nodes, while SendEvent walks the same receivers_ list to reach event
 * nodes. Nested graphs are entered at their macro's place in that list. running_ is checked again
 * before each receiver, since a flow may end the graph midway.
 */
#include "engine/graph/Graph.h"

#include <algorithm>

#include "engine/graph/GraphController.h"
#include "engine/graph/GraphEventNode.h"
#include "engine/graph/MacroNode.h"
#include "engine/graph/StartNode.h"

namespace engine::graph {

Graph::Graph(std::string name) : name_(std::move(name)) {}

Graph::~Graph() = default;

GraphNode& Graph::AddNode(std::unique_ptr<GraphNode> node) { return *AddNode(std::move(node), nextId_); }

GraphNode* Graph::AddNode(std::unique_ptr<GraphNode> node, int id) {
  if (FindNode(id)) return nullptr;
  // Keeps automatic IDs above the given ones: after a node with ID 7, nextId_ is at least 8.
  nextId_ = std::max(nextId_, id + 1);
  GraphNode& added = *nodes_.emplace_back(std::move(node));
  added.Attach(*this, id);
  Track(added);
  return &added;
}

GraphNode* Graph::FindNode(int id) const {
  for (const auto& node : nodes_)
    if (node->ID() == id) return node.get();
  return nullptr;
}

void Graph::Track(GraphNode& node) {
  if (dynamic_cast<StartNode*>(&node) || dynamic_cast<GraphEventNode*>(&node) || dynamic_cast<MacroNode*>(&node))
    receivers_.push_back(&node);
}

Graph& Graph::Root() {
  Graph* graph = this;
  while (graph->parent_) graph = graph->parent_;
  return *graph;
}

// Asks the root, so a nested graph shares the store of the graph around it. Null when the root has
// neither a controller nor a store.
GraphBlackboard* Graph::Blackboard() {
  Graph& root = Root();
  if (root.controller_) return &root.controller_->Blackboard();
  return root.blackboard_;
}

void Graph::Begin() {
  if (running_) return;
  if (GraphBlackboard* store = Blackboard())
    for (const auto& variable : variables_.Variables())
      if (!store->HasVariable(variable.name)) store->Set(variable.name, variable.value);
  BeginNodes();
  FireStartNodes();
}

void Graph::BeginNodes() {
  running_ = true;
  paused_ = false;
  for (const auto& node : nodes_) node->OnGraphBegin();
}

void Graph::FireStartNodes() {
  for (GraphNode* node : receivers_) {
    if (!running_) return;  // a start flow ended the graph
    if (auto* start = dynamic_cast<StartNode*>(node)) {
      start->Out().Fire(FlowSignal{});
    } else if (auto* macro = dynamic_cast<MacroNode*>(node); macro && macro->NestedGraph()) {
      macro->NestedGraph()->FireStartNodes();
    }
  }
}

void Graph::End() {
  if (!running_) return;
  EndNodes();
}

void Graph::EndNodes() {
  running_ = false;
  paused_ = false;
  held_.clear();
  for (const auto& node : nodes_) node->OnGraphEnd();
}

void Graph::Resume() {
  if (!paused_) return;
  paused_ = false;
  // Moved out before sending: if one event's flow pauses the graph again, SendEvent puts the
  // remaining ones back into held_.
  auto held = std::move(held_);
  held_.clear();
  for (const auto& name : held) SendEvent(name);
}

void Graph::SendEvent(std::string_view name) {
  if (!running_) return;
  if (paused_) {
    held_.emplace_back(name);
    return;
  }
  Deliver(name);
}

void Graph::Deliver(std::string_view name) {
  for (GraphNode* node : receivers_) {
    if (!running_) return;
    if (auto* listener = dynamic_cast<GraphEventNode*>(node)) {
      if (listener->eventName == name) listener->OnGraphEvent();
    } else if (auto* macro = dynamic_cast<MacroNode*>(node); macro && macro->NestedGraph()) {
      macro->NestedGraph()->Deliver(name);
    }
  }
}

}  // namespace engine::graph
