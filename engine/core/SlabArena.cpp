#include "engine/core/SlabArena.h"

#include <sanitizer/asan_interface.h>  // poisoning is a no-op unless built with AddressSanitizer

#include <algorithm>
#include <cstdint>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kSlabSize = 256 * 1024;

}  // namespace

std::size_t SlabArena::Rounded(std::size_t size) const {
  const std::size_t least = size == 0 ? 1 : size;
  const std::size_t unit = lineAligned_ && least > LINE - GRAIN ? LINE : GRAIN;
  return (least + unit - 1) / unit * unit;
}

std::size_t SlabArena::GapToLine() const { return (LINE - reinterpret_cast<std::uintptr_t>(cursor_) % LINE) % LINE; }

void* SlabArena::Allocate(std::size_t size) {
  const std::size_t rounded = Rounded(size);
  if (rounded > LARGEST) return ::operator new(size);
  return Cut(rounded);
}

void SlabArena::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t rounded = Rounded(size);
  if (rounded > LARGEST) {
    ::operator delete(block);
    return;
  }
  Push(block, rounded);
}

void* SlabArena::Cut(std::size_t rounded) {
  FreeBlock*& head = free_[rounded / GRAIN];
  if (FreeBlock* block = head) {
    ASAN_UNPOISON_MEMORY_REGION(block, rounded);
    head = block->next;
    return block;
  }
  const bool onLine = lineAligned_ && rounded >= LINE;
  if (static_cast<std::size_t>(end_ - cursor_) < rounded + (onLine ? GapToLine() : 0)) NewSlab();
  if (onLine) SkipToLine();
  void* block = cursor_;
  cursor_ += rounded;
  ASAN_UNPOISON_MEMORY_REGION(block, rounded);
  return block;
}

void SlabArena::Push(void* p, std::size_t rounded) noexcept {
  auto* block = static_cast<FreeBlock*>(p);
  FreeBlock*& head = free_[rounded / GRAIN];
  block->next = head;
  head = block;
  ASAN_POISON_MEMORY_REGION(block, rounded);  // a use after the free is reported as such
}

// The few bytes before the next line are left unused: handed to a smaller size, they would
// go out before a block of that size freed just now.
void SlabArena::SkipToLine() { cursor_ += std::min(GapToLine(), static_cast<std::size_t>(end_ - cursor_)); }

void SlabArena::NewSlab() {
  // The rest of the old slab is not wasted for long: its size class fills it first (from a
  // line on, in a line-aligned arena, so every block of a line or more starts on one).
  if (lineAligned_) SkipToLine();
  if (const auto rest = std::min(static_cast<std::size_t>(end_ - cursor_), LARGEST); rest >= GRAIN) {
    ASAN_UNPOISON_MEMORY_REGION(cursor_, sizeof(FreeBlock));  // never handed out, so still poisoned
    Push(cursor_, rest - rest % GRAIN);
  }
  slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabSize));
  cursor_ = slabs_.back().get();
  end_ = cursor_ + kSlabSize;
  ASAN_POISON_MEMORY_REGION(cursor_, kSlabSize);
}

}  // namespace engine
