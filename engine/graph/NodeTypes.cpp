/*
 * Connects the type names in graph files to C++ node classes. Registration stores editor data in a
 * map keyed by C++ type, while names and serialized fields go to the reflection registry. Create
 * makes a node from its file name and ReadFields then fills its fields, which must happen before
 * the node joins a graph because some nodes build their ports from them. RegisterGraphTypes has to
 * run before the engine's own types can be created by name.
 */
#include "engine/graph/NodeTypes.h"

#include <fmt/format.h>

#include <map>

#include "engine/graph/GlobalGraphBlackboard.h"
#include "engine/graph/GraphController.h"
#include "engine/graph/GraphEventNode.h"
#include "engine/graph/MacroNode.h"
#include "engine/graph/StartNode.h"
#include "engine/graph/SwitchNodes.h"
#include "engine/graph/VariableNodes.h"

namespace engine::graph {
namespace {

// Built on first use, so registration does not depend on the order in which globals are
// initialised. Map entries do not move, so a pointer from Info survives later registrations.
std::map<std::type_index, NodeInfo>& Infos() {
  static std::map<std::type_index, NodeInfo> infos;
  return infos;
}

// The suffix becomes part of the name stored in graph files: "Float" gives
// engine.graph.GetFloatVariable, titled "Get Float". Changing a suffix stops existing files from
// finding the type.
template <BlackboardType T>
void RegisterVariableNodes(const char* typeName) {
  NodeTypes::Register<GetVariableNode<T>>(fmt::format("engine.graph.Get{}Variable", typeName),
                                         {.title = fmt::format("Get {}", typeName), .category = "Variables"})
      .Field("variableName", &GetVariableNode<T>::variableName);
  NodeTypes::Register<SetVariableNode<T>>(fmt::format("engine.graph.Set{}Variable", typeName),
                                         {.title = fmt::format("Set {}", typeName), .category = "Variables"})
      .Field("variableName", &SetVariableNode<T>::variableName);
}

}  // namespace

// A second registration replaces the entry instead of keeping the old one.
void NodeTypes::Remember(std::type_index type, NodeInfo info) { Infos().insert_or_assign(type, std::move(info)); }

const NodeInfo* NodeTypes::Info(std::type_index type) {
  const auto it = Infos().find(type);
  return it == Infos().end() ? nullptr : &it->second;
}

std::unique_ptr<GraphNode> NodeTypes::Create(std::string_view name) {
  // CanCreate is asked first, so a reflected type that is not a node, such as GraphController,
  // gives null.
  const TypeInfo* type = TypeRegistry::Find(name);
  return type && type->CanCreate<GraphNode>() ? type->Create<GraphNode>() : nullptr;
}

void NodeTypes::ReadFields(GraphNode& node, const Json& fields, ReadContext& ctx) {
  // Looked up by the node's dynamic type, not GraphNode. A type without a description leaves the
  // node as constructed, and nothing is reported here.
  const TypeInfo* type = TypeRegistry::Find(typeid(node));
  if (void* self = type ? type->Self<GraphNode>(node) : nullptr) type->ReadFields(self, fields, ctx);
}

void NodeTypes::RegisterGraphTypes() {
  Register<StartNode>("engine.graph.StartNode", {.title = "Start", .category = "Events"});
  Register<GraphEventNode>("engine.graph.GraphEventNode", {.title = "Graph Event", .category = "Events"})
      .Field("eventName", &GraphEventNode::eventName);
  Register<MacroNode>("engine.graph.MacroNode", {.title = "Macro"}).Field("macro", &MacroNode::macro);
  Register<MacroInputNode>("engine.graph.MacroInputNode", {.title = "Macro In"})
      .Field("portName", &MacroInputNode::portName);
  Register<MacroOutputNode>("engine.graph.MacroOutputNode", {.title = "Macro Out"})
      .Field("portName", &MacroOutputNode::portName);
  // The file name is "SwitchInt", without the "Node" ending of the class.
  Register<SwitchIntNode>("engine.graph.SwitchInt", {.title = "Switch Int", .category = "Flow Controllers"})
      .Field("caseCount", &SwitchIntNode::caseCount);
  RegisterVariableNodes<bool>("Bool");
  RegisterVariableNodes<int>("Int");
  RegisterVariableNodes<float>("Float");
  RegisterVariableNodes<std::string>("String");
  // These two are not nodes, so they are only reflected and get no editor data.
  Reflect<GraphController>("engine.graph.GraphController")
      .Field("graphFile", &GraphController::graphFile)
      .Field("globalBlackboard", &GraphController::globalBlackboard);
  Reflect<GlobalGraphBlackboard>("engine.graph.GlobalGraphBlackboard")
      .Field("variables", &GlobalGraphBlackboard::variables);
}

}  // namespace engine::graph
