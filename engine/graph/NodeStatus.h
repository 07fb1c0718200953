#pragma once
// NodeStatus: a node's state as the graph editor shows it. It is display only: nothing in the
// runtime reads it to decide where a flow goes.
namespace engine::graph {

enum class NodeStatus { Failure = 0, Success = 1, Running = 2, Resting = 3, Error = 4, Optional = 5 };

}  // namespace engine::graph
