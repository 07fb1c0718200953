#pragma once
// GraphNode: the base of every node type. A node has an ID (unique in its graph), a Title,
// a Status (display only), its owning graph, and the ports it declares.
// Hooks, in the order the runtime calls them:
//   DeclarePorts   once, when the node is added to its graph (at graph load, after the
//                  node's fields were set); never while the graph runs
//   OnGraphBegin   on every node when the graph starts, before any start node fires
//   OnGraphEnd     on every node when the graph stops
// Flow handlers run when a connected output fires; value getters run when read.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/graph/FlowPorts.h"
#include "engine/graph/GraphArena.h"
#include "engine/graph/NodeStatus.h"
#include "engine/graph/ValuePorts.h"

namespace engine::graph {

class Graph;

class GraphNode {
 public:
  GraphNode() = default;
  virtual ~GraphNode() = default;
  GraphNode(const GraphNode&) = delete;
  GraphNode& operator=(const GraphNode&) = delete;

  // Nodes of every type live in the graph arena, beside their ports.
  static void* operator new(std::size_t size) { return detail::AllocateGraphBlock(size); }
  static void operator delete(void* node, std::size_t size) noexcept { detail::FreeGraphBlock(node, size); }

  [[nodiscard]] int ID() const { return id_; }
  // The registered title of the node's type, else its type name.
  [[nodiscard]] virtual std::string Title() const;
  [[nodiscard]] NodeStatus Status() const { return status_; }
  void SetStatus(NodeStatus status) { status_ = status; }
  [[nodiscard]] Graph* GetGraph() const { return graph_; }

  // Sends a graph event to the graph this node runs in (a macro's nodes reach the whole graph).
  void SendGraphEvent(std::string_view name) const;

  virtual void OnGraphBegin() {}
  virtual void OnGraphEnd() {}

  // --- declared ports, in declaration order ---
  [[nodiscard]] const std::vector<std::unique_ptr<FlowInPort>>& FlowInputs() const { return flowIns_; }
  [[nodiscard]] const std::vector<std::unique_ptr<FlowOutPort>>& FlowOutputs() const { return flowOuts_; }
  [[nodiscard]] const std::vector<std::unique_ptr<ValueInPortBase>>& ValueInputs() const { return valueIns_; }
  [[nodiscard]] const std::vector<std::unique_ptr<ValueOutPortBase>>& ValueOutputs() const { return valueOuts_; }
  // Look-ups by port id; null when the node has no such port.
  [[nodiscard]] FlowInPort* GetFlowIn(std::string_view id) const;
  [[nodiscard]] FlowOutPort* GetFlowOut(std::string_view id) const;
  [[nodiscard]] ValueInPortBase* GetValueIn(std::string_view id) const;
  [[nodiscard]] ValueOutPortBase* GetValueOut(std::string_view id) const;
  template <class T>
  [[nodiscard]] ValueInPort<T>* GetValueIn(std::string_view id) const {
    auto* port = GetValueIn(id);
    return port && port->ValueType() == typeid(T) ? static_cast<ValueInPort<T>*>(port) : nullptr;
  }
  // An input (flow or value) or an output by id, as connections name them.
  [[nodiscard]] Port* GetInputPort(std::string_view id) const;
  [[nodiscard]] Port* GetOutputPort(std::string_view id) const;

 protected:
  virtual void DeclarePorts() = 0;

  // An empty id means "the same as the name".
  FlowInPort& AddFlowIn(std::string name, FlowInPort::Handler handler, std::string id = {});
  template <class F>
    requires(std::is_invocable_v<F&, FlowSignal> && !std::is_same_v<std::decay_t<F>, FlowInPort::Handler>)
  FlowInPort& AddFlowIn(std::string name, F&& handler, std::string id = {}) {
    return AddFlowIn(std::move(name), FlowInPort::Handler(std::forward<F>(handler)), std::move(id));
  }
  template <class T>
  FlowInPort& AddFlowIn(std::string name, T* node, void (T::*handler)(FlowSignal), std::string id = {}) {
    return AddFlowIn(std::move(name), FlowInPort::Handler(node, handler), std::move(id));
  }
  FlowOutPort& AddFlowOut(std::string name, std::string id = {});
  template <class T>
  ValueInPort<T>& AddValueIn(std::string name, T defaultValue = T{}, std::string id = {}) {
    auto port = std::make_unique<ValueInPort<T>>(*this, name, ResolveId(name, std::move(id)), std::move(defaultValue));
    auto& ref = *port;
    Keep(valueIns_, std::move(port));
    return ref;
  }
  template <class T, class F>
    requires std::convertible_to<std::invoke_result_t<F&>, T>
  ValueOutPort<T>& AddValueOut(std::string name, F&& getter, std::string id = {}) {
    auto port = std::make_unique<ValueOutPort<T>>(*this, name, ResolveId(name, std::move(id)),
                                                  typename ValueOutPort<T>::Getter(std::forward<F>(getter)));
    auto& ref = *port;
    Keep(valueOuts_, std::move(port));
    return ref;
  }

 private:
  friend class Graph;
  static std::string ResolveId(const std::string& name, std::string id) { return id.empty() ? name : id; }
  // Adds a port; an id already used by a port of the same direction is reported once.
  template <class P, class Q>
  void Keep(std::vector<std::unique_ptr<P>>& ports, std::unique_ptr<Q> port) {
    WarnIfDuplicate(*port);
    ports.push_back(std::move(port));
  }
  void WarnIfDuplicate(const Port& port) const;
  // Called by the graph that takes the node.
  void Attach(Graph& graph, int id);

  int id_ = 0;
  NodeStatus status_ = NodeStatus::Resting;
  Graph* graph_ = nullptr;
  std::vector<std::unique_ptr<FlowInPort>> flowIns_;
  std::vector<std::unique_ptr<FlowOutPort>> flowOuts_;
  std::vector<std::unique_ptr<ValueInPortBase>> valueIns_;
  std::vector<std::unique_ptr<ValueOutPortBase>> valueOuts_;
};

}  // namespace engine::graph
