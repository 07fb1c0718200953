#pragma once
// The narrative node library: the node types with which a ride's graph acts on the world.
// Every node type of the library keeps these rules:
//   - ports are declared in DeclarePorts in the order of its port table, each with a name and
//     an id equal to the name unless said otherwise; stored graphs connect ports by id, so
//     every name is spelled exactly, blanks and brackets included;
//   - a value input declares its default (else the type's zero value);
//   - an output fires with a copy of the signal that came in, and runs everything downstream
//     before it returns; a node that fires later keeps a copy of the signal from its entry,
//     and one that fires without incoming flow fires a fresh signal;
//   - a node that waits is Running from the start of the wait to its end (Resting); Status
//     is shown in the editor only and never steers the flow;
//   - scene objects are named by text and looked up in the scene-object registry each time
//     the node runs, never kept across runs.
// NodeLibraryTable holds the editor data (title, category, colour) of every node type of
// the library, which each type's registration reads by its type name.
#include <span>
#include <string_view>

#include "engine/graph/NodeTypes.h"

namespace Roadmoor {

struct NodeLibraryEntry {
  std::string_view type;
  std::string_view title;
  std::string_view category;  // empty: none
  std::string_view colour;    // six hexadecimal digits, red-green-blue; empty: none
};

[[nodiscard]] std::span<const NodeLibraryEntry> NodeLibraryTable();
// The editor data of a node type of the table; a type missing from it is a programming error.
[[nodiscard]] engine::graph::NodeInfo NodeLibraryInfo(std::string_view type);

}  // namespace Roadmoor
