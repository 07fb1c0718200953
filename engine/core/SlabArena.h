#pragma once
// SlabArena: memory for many small objects walked in the order they were made. Blocks are
// cut from large slabs in the order they are asked for, so objects made together lie
// together; a freed block waits for the next block of its size, so making and freeing at a
// steady pace asks the heap for nothing. Blocks larger than LARGEST go to the heap. A
// line-aligned arena starts every block of a cache line or more on a line and rounds it to
// whole lines, so an object's first 64 bytes are one line to fetch. Not thread-safe; the
// slabs last as long as the arena.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SlabArena {
 public:
  static constexpr std::size_t GRAIN = alignof(std::max_align_t);  // what operator new promises
  static constexpr std::size_t LARGEST = 4096;
  static constexpr std::size_t LINE = 64;

  explicit SlabArena(bool lineAligned = false) : lineAligned_(lineAligned) {}

  void* Allocate(std::size_t size);
  void Free(void* block, std::size_t size) noexcept;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  [[nodiscard]] std::size_t Rounded(std::size_t size) const;
  [[nodiscard]] std::size_t GapToLine() const;
  void* Cut(std::size_t rounded);
  void Push(void* block, std::size_t rounded) noexcept;
  void SkipToLine();
  void NewSlab();

  const bool lineAligned_;
  std::array<FreeBlock*, LARGEST / GRAIN + 1> free_{};
  std::byte* cursor_ = nullptr;
  std::byte* end_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

}  // namespace engine
