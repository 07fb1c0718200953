#include "engine/core/RoutineArena.h"

#include <sanitizer/asan_interface.h>  // poisoning is a no-op unless built with AddressSanitizer

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine::detail {
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);  // what operator new promises
constexpr std::size_t kLargest = 4096;                     // larger frames go to the heap
constexpr std::size_t kSlabSize = 256 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

class Arena {
 public:
  void* Allocate(std::size_t size) {
    FreeBlock*& head = free_[size / kGrain];
    if (FreeBlock* block = head) {
      ASAN_UNPOISON_MEMORY_REGION(block, size);
      head = block->next;
      return block;
    }
    if (static_cast<std::size_t>(end_ - cursor_) < size) NewSlab();
    void* block = cursor_;
    cursor_ += size;
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
  }

  void Free(void* p, std::size_t size) noexcept {
    auto* block = static_cast<FreeBlock*>(p);
    FreeBlock*& head = free_[size / kGrain];
    block->next = head;
    head = block;
    ASAN_POISON_MEMORY_REGION(block, size);  // a use after the end is reported as such
  }

 private:
  void NewSlab() {
    // The rest of the old slab is not wasted for long: its size class fills it first.
    if (const auto rest = static_cast<std::size_t>(end_ - cursor_); rest >= kGrain) {
      ASAN_UNPOISON_MEMORY_REGION(cursor_, sizeof(FreeBlock));  // never handed out, so still poisoned
      Free(cursor_, rest - rest % kGrain);
    }
    slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(kSlabSize));
    cursor_ = slabs_.back().get();
    end_ = cursor_ + kSlabSize;
    ASAN_POISON_MEMORY_REGION(cursor_, kSlabSize);
  }

  std::array<FreeBlock*, kLargest / kGrain + 1> free_{};
  std::byte* cursor_ = nullptr;
  std::byte* end_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

// Never destroyed: a routine may still end while static objects are torn down.
Arena& TheArena() {
  static Arena* const arena = new Arena;
  return *arena;
}

std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* AllocateRoutineBlock(std::size_t size) {
  const std::size_t rounded = Rounded(size == 0 ? 1 : size);
  if (rounded > kLargest) return ::operator new(size);
  return TheArena().Allocate(rounded);
}

void FreeRoutineBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t rounded = Rounded(size == 0 ? 1 : size);
  if (rounded > kLargest) {
    ::operator delete(block);
    return;
  }
  TheArena().Free(block, rounded);
}

}  // namespace engine::detail
