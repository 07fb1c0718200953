#pragma once
// Port: what every port of a node has: a display name, an id (equal to the name unless the
// node says otherwise; stored graphs connect ports by id, so ids are part of the file format),
// its direction and kind, its node, and whether anything is connected to it.
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/graph/GraphArena.h"

namespace engine::graph {

class GraphNode;

enum class PortKind { FlowIn, FlowOut, ValueIn, ValueOut };

class Port {
 public:
  Port(GraphNode& node, std::string name, std::string id, PortKind kind);
  virtual ~Port() = default;
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  // Ports of every kind live in the graph arena, beside their node.
  static void* operator new(std::size_t size) { return detail::AllocateGraphBlock(size); }
  static void operator delete(void* port, std::size_t size) noexcept { detail::FreeGraphBlock(port, size); }

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::string& ID() const { return id_; }
  [[nodiscard]] PortKind Kind() const { return kind_; }
  [[nodiscard]] bool IsInput() const { return kind_ == PortKind::FlowIn || kind_ == PortKind::ValueIn; }
  [[nodiscard]] GraphNode& Node() const { return node_; }
  [[nodiscard]] virtual bool IsConnected() const = 0;

 private:
  GraphNode& node_;
  std::string name_;
  std::string id_;
  PortKind kind_;
};

// Readable name of a port's value type, for log lines ("float", "std::string", ...).
std::string ValueTypeName(std::type_index type);

}  // namespace engine::graph
