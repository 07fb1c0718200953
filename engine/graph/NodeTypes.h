#pragma once
// NodeTypes: node types by name, for graph files. A node type registers once, from its
// module's Register...Types() entry, with the reflection (its dotted name and serialized
// fields, which graph files set before the node's ports are built) and with its editor data:
//
//   engine::graph::NodeTypes::Register<CarJumpToNarrativeNode>(
//       "Roadmoor.CarJumpToNarrativeNode", {.title = "Car Jump To", .category = "Custom Nodes", .colour = "e6e699"})
//       .Field("_events", &CarJumpToNarrativeNode::_events);
//
// A type derived from another registered node type adds .Base<ThatType>() to inherit its
// fields. Registering again re-describes the type.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/data/Reflection.h"
#include "engine/graph/GraphNode.h"

namespace engine::graph {

// Editor data of a node type: shown by the graph editor, not used at run time. The colour
// is six hexadecimal digits (red, green, blue); the description is the editor's help text
// of the node; empty fields mean "none".
struct NodeInfo {
  std::string title{};
  std::string category{};
  std::string colour{};
  std::string description{};
};

class NodeTypes {
 public:
  template <class T>
    requires std::is_base_of_v<GraphNode, T>
  static TypeBuilder<T>& Register(std::string qualifiedName, NodeInfo info = {}) {
    Remember(typeid(T), std::move(info));
    return Reflect<T>(std::move(qualifiedName)).template Base<GraphNode>();
  }

  // A new node of the registered type (null when unknown, abstract, or not a node).
  [[nodiscard]] static std::unique_ptr<GraphNode> Create(std::string_view name);
  // Sets a node's serialized fields from a graph file's "fields" object.
  static void ReadFields(GraphNode& node, const Json& fields, ReadContext& ctx);
  // The editor data of the node's type, or null when it has none.
  [[nodiscard]] static const NodeInfo* Info(std::type_index type);

  // The runtime's own node types and components.
  static void RegisterGraphTypes();

 private:
  static void Remember(std::type_index type, NodeInfo info);
};

}  // namespace engine::graph
