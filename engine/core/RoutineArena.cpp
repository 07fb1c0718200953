#include "engine/core/RoutineArena.h"

#include "engine/core/SlabArena.h"

namespace engine::detail {
namespace {

// Never destroyed: a routine may still end while static objects are torn down. Line-aligned:
// the scheduler's fields of a state and the start of a frame are then one line each.
SlabArena& TheArena() {
  static SlabArena* const arena = new SlabArena(true);
  return *arena;
}

}  // namespace

void* AllocateRoutineBlock(std::size_t size) { return TheArena().Allocate(size); }

void FreeRoutineBlock(void* block, std::size_t size) noexcept { TheArena().Free(block, size); }

}  // namespace engine::detail
