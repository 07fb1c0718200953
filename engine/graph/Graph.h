#pragma once
// Graph: a named set of nodes in a stable order (the order they were added, which is the
// order of the graph file), their connections, and the run state. Graphs nest through
// MacroNode; a nested graph runs with the graph that holds its macro.
// Begin: the store gets the declared variables it lacks, OnGraphBegin on every node (nested graphs included, in node order), then every
//   start node fires. End: OnGraphEnd on every node. Pause holds graph events, Resume
//   delivers them in the order they were sent.
// Graph events reach the event nodes of that name in this graph and its nested graphs, in
//   node order; an event sent to a graph that is not running is dropped.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graph/GraphBlackboard.h"
#include "engine/graph/GraphNode.h"

namespace engine::graph {

class GraphController;

class Graph {
 public:
  explicit Graph(std::string name = {});
  ~Graph();
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // --- nodes ---
  // Takes the node, gives it the next free ID and builds its ports.
  template <class T, class... Args>
  T& AddNode(Args&&... args) {
    return static_cast<T&>(AddNode(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  GraphNode& AddNode(std::unique_ptr<GraphNode> node);
  // As above with a given ID; null (and the node is dropped) when the ID is taken.
  GraphNode* AddNode(std::unique_ptr<GraphNode> node, int id);
  [[nodiscard]] const std::vector<std::unique_ptr<GraphNode>>& Nodes() const { return nodes_; }
  [[nodiscard]] GraphNode* FindNode(int id) const;

  // --- connections (false, and nothing changes, when they cannot be made) ---
  static bool Connect(FlowOutPort& from, FlowInPort& to) { return from.ConnectTo(to); }
  static bool Connect(ValueOutPortBase& from, ValueInPortBase& to) { return to.ConnectFrom(from); }

  // --- nesting ---
  [[nodiscard]] Graph* Parent() const { return parent_; }
  [[nodiscard]] Graph& Root();

  // --- variables ---
  // The variables the graph declares, with their first values: when the graph begins, the
  // store it runs with gets those it lacks.
  [[nodiscard]] GraphBlackboard& Variables() { return variables_; }
  // The store of the owning controller, else the one set here.
  [[nodiscard]] GraphBlackboard* Blackboard();
  void SetBlackboard(GraphBlackboard* blackboard) { blackboard_ = blackboard; }
  [[nodiscard]] GraphController* Controller() { return Root().controller_; }

  // --- running ---
  void Begin();
  void End();
  void Pause() { paused_ = true; }
  void Resume();
  [[nodiscard]] bool IsRunning() const { return running_; }
  [[nodiscard]] bool IsPaused() const { return paused_; }
  void SendEvent(std::string_view name);

 private:
  friend class GraphController;
  friend class MacroNode;
  void BeginNodes();
  void FireStartNodes();
  void EndNodes();
  void Deliver(std::string_view name);
  void Track(GraphNode& node);

  std::string name_;
  std::vector<std::unique_ptr<GraphNode>> nodes_;
  std::vector<GraphNode*> receivers_;  // start nodes, event nodes and macros, in node order
  int nextId_ = 1;
  Graph* parent_ = nullptr;
  GraphController* controller_ = nullptr;
  GraphBlackboard* blackboard_ = nullptr;
  GraphBlackboard variables_;
  bool running_ = false;
  bool paused_ = false;
  std::vector<std::string> held_;     // events sent while paused
};

}  // namespace engine::graph
