#pragma once
// The memory of graph nodes and of their ports: a SlabArena of their own. A node's ports are
// made right after it (when the graph takes it), so a node and its ports lie side by side
// and the nodes of a graph lie in the order it was built, the order its flows mostly run:
// a hop then reads memory the one before it brought in. Main thread only, like the graphs;
// the slabs last as long as the process.
#include <cstddef>

namespace engine::graph::detail {

void* AllocateGraphBlock(std::size_t size);
void FreeGraphBlock(void* block, std::size_t size) noexcept;

}  // namespace engine::graph::detail
