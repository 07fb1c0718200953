/*
 * Implements what every node shares whatever its type: joining a graph, building ports and finding
 * them by id. Attach records the graph and id and then runs the node's DeclarePorts, whose Add
 * calls append to one list per port kind. The look-ups scan those lists, and connections reach
 * ports through them.
 */
#include "engine/graph/GraphNode.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/graph/Graph.h"
#include "engine/graph/NodeTypes.h"

namespace engine::graph {
namespace {

// A linear scan in declaration order, so the first of two ports with the same id wins and the
// later one cannot be reached by id.
template <class P>
P* ById(const std::vector<std::unique_ptr<P>>& ports, std::string_view id) {
  for (const auto& port : ports)
    if (port->ID() == id) return port.get();
  return nullptr;
}

}  // namespace

std::string GraphNode::Title() const {
  // typeid(*this) gives the most derived type, so one body serves all node types. An empty
  // registered title counts as none and falls through to the reflected short name, then to the
  // demangled C++ name.
  if (const NodeInfo* info = NodeTypes::Info(typeid(*this)); info && !info->title.empty()) return info->title;
  if (const TypeInfo* type = TypeRegistry::Find(typeid(*this))) return std::string(type->shortName());
  return ValueTypeName(typeid(*this));
}

void GraphNode::SendGraphEvent(std::string_view name) const {
  // Sent from the root so that a nested graph's node reaches the whole graph; a node not yet
  // attached drops the event silently.
  if (graph_) graph_->Root().SendEvent(name);
}

FlowInPort* GraphNode::GetFlowIn(std::string_view id) const { return ById(flowIns_, id); }
FlowOutPort* GraphNode::GetFlowOut(std::string_view id) const { return ById(flowOuts_, id); }
ValueInPortBase* GraphNode::GetValueIn(std::string_view id) const { return ById(valueIns_, id); }
ValueOutPortBase* GraphNode::GetValueOut(std::string_view id) const { return ById(valueOuts_, id); }

Port* GraphNode::GetInputPort(std::string_view id) const {
  // Flow ports are tried first, so a flow input hides a value input with the same id.
  if (Port* port = GetFlowIn(id)) return port;
  return GetValueIn(id);
}

Port* GraphNode::GetOutputPort(std::string_view id) const {
  if (Port* port = GetFlowOut(id)) return port;
  return GetValueOut(id);
}

FlowInPort& GraphNode::AddFlowIn(std::string name, FlowInPort::Handler handler, std::string id) {
  // The name is copied, not moved: ResolveId reads it in the same argument list, whose evaluation
  // order is unspecified.
  auto port = std::make_unique<FlowInPort>(*this, name, ResolveId(name, std::move(id)), std::move(handler));
  // Taken before ownership moves into the list. The port itself stays where it is when the vector
  // grows, so nodes may keep the returned reference.
  auto& ref = *port;
  Keep(flowIns_, std::move(port));
  return ref;
}

FlowOutPort& GraphNode::AddFlowOut(std::string name, std::string id) {
  auto port = std::make_unique<FlowOutPort>(*this, name, ResolveId(name, std::move(id)));
  auto& ref = *port;
  Keep(flowOuts_, std::move(port));
  return ref;
}

void GraphNode::WarnIfDuplicate(const Port& port) const {
  // Runs before the port is stored, otherwise it would find itself. Flow and value ports of one
  // direction share their ids here.
  const Port* taken = port.IsInput() ? GetInputPort(port.ID()) : GetOutputPort(port.ID());
  if (taken)
    Log::Warning(fmt::format("[Graph] node {} ({}) declares the {} port id '{}' twice; only the first can be connected",
                             id_, Title(), port.IsInput() ? "input" : "output", port.ID()));
}

void GraphNode::Attach(Graph& graph, int id) {
  // Both are set before DeclarePorts, because MacroNode reads the graph there and the duplicate
  // warning prints the id.
  graph_ = &graph;
  id_ = id;
  DeclarePorts();
}

}  // namespace engine::graph
