#pragma once
// The memory of routine frames and of their scheduler states: a SlabArena of their own, so a
// routine's frame and its state lie side by side and routines started together lie together,
// in the order the frame loop walks them, and a game that starts and ends routines at a
// steady pace asks the heap for nothing. Main thread only, like the scheduler; the slabs last
// as long as the process.
#include <cstddef>

namespace engine::detail {

void* AllocateRoutineBlock(std::size_t size);
void FreeRoutineBlock(void* block, std::size_t size) noexcept;

// Puts routine states (std::allocate_shared) in the same slabs.
template <class T>
struct RoutineAllocator {
  using value_type = T;
  RoutineAllocator() = default;
  template <class U>
  RoutineAllocator(const RoutineAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateRoutineBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeRoutineBlock(p, n * sizeof(T)); }
  friend bool operator==(const RoutineAllocator&, const RoutineAllocator&) { return true; }
};

}  // namespace engine::detail
