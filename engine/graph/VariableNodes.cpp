/*
 * Finds the variable store through a node's graph; a node without a graph and a graph without a
 * store are logged alike.
 */
#include "engine/graph/VariableNodes.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::graph {

GraphBlackboard* StoreOf(const GraphNode& node) {
  GraphBlackboard* store = node.GetGraph() ? node.GetGraph()->Blackboard() : nullptr;
  if (!store) Log::Error(fmt::format("[Graph] node {} ({}) has no variable store to use", node.ID(), node.Title()));
  return store;
}

}  // namespace engine::graph
