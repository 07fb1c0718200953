#pragma once
// Checks of the values a node reads from its inputs: they come from graph files or from
// other nodes, so a value the node cannot act on (an enumeration value outside its type, a
// time or strength that is not finite) is reported with one error naming the node, and the
// caller goes on as its type says (as a rule: its first output, without acting).
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/graph/GraphNode.h"

namespace Roadmoor {

// "Node <id> (<title>): "<port>" <problem>", at error level.
void ReportBadNodeValue(const engine::graph::GraphNode& node, std::string_view port,
                        std::string_view problem);

// True when value is one of first..last; else reports it.
template <class E>
requires std::is_enum_v<E>
bool CheckEnumValue(const engine::graph::GraphNode& node, std::string_view port, E value, E last) {
  const auto v = static_cast<std::int64_t>(value);
  if (v >= 0 && v <= static_cast<std::int64_t>(last)) return true;
  ReportBadNodeValue(node, port, "holds no value of its type");
  return false;
}

// True when value is finite; else reports it.
inline bool CheckFiniteValue(const engine::graph::GraphNode& node, std::string_view port, float value) {
  if (std::isfinite(value)) return true;
  ReportBadNodeValue(node, port, "is not a finite number");
  return false;
}

}  // namespace Roadmoor
