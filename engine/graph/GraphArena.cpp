#include "engine/graph/GraphArena.h"

#include "engine/core/SlabArena.h"

namespace engine::graph::detail {
namespace {

// Never destroyed: a graph held by a static object may still be freed after this would be.
SlabArena& TheArena() {
  static SlabArena* const arena = new SlabArena;
  return *arena;
}

}  // namespace

void* AllocateGraphBlock(std::size_t size) { return TheArena().Allocate(size); }

void FreeGraphBlock(void* block, std::size_t size) noexcept { TheArena().Free(block, size); }

}  // namespace engine::graph::detail
