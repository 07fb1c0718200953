#pragma once
// ComputeBuffer: a block of GPU memory of `count` elements of `stride` bytes, such as the
// per-instance data and the arguments of an indirect draw (Graphics.h). SetData copies bytes
// in; Release frees the memory, after which the buffer is no longer valid. The buffers made
// and not yet released are counted, so a component that forgets one can be seen to leak.
// What this stand-in cannot do: run compute shaders; the data is kept for whoever reads it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

enum class ComputeBufferType { Default, IndirectArguments };

class ComputeBuffer {
 public:
  ComputeBuffer(int count, int stride, ComputeBufferType type = ComputeBufferType::Default);
  ~ComputeBuffer() { Release(); }
  ComputeBuffer(const ComputeBuffer&) = delete;
  ComputeBuffer& operator=(const ComputeBuffer&) = delete;

  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] int stride() const { return stride_; }
  [[nodiscard]] ComputeBufferType type() const { return type_; }
  [[nodiscard]] bool IsValid() const { return valid_; }
  void Release();

  // Copies the elements from the buffer's start; what does not fit, or a buffer released,
  // takes nothing (program misuse: throws std::invalid_argument when T's size is not the stride).
  template <class T>
  void SetData(std::span<const T> data) {
    CheckStride(sizeof(T));
    if (!valid_) return;
    const std::size_t bytes = std::min(data.size_bytes(), data_.size());
    if (bytes > 0) std::memcpy(data_.data(), data.data(), bytes);
  }
  // The element at index, or a zero one past the end or after Release.
  template <class T>
  [[nodiscard]] T Get(int index) const {
    CheckStride(sizeof(T));
    T value{};
    if (valid_ && index >= 0 && index < count_) {
      std::memcpy(&value, data_.data() + static_cast<std::size_t>(index) * sizeof(T), sizeof(T));
    }
    return value;
  }

  [[nodiscard]] static int liveCount() { return live_; }

 private:
  void CheckStride(std::size_t size) const;

  int count_;
  int stride_;
  ComputeBufferType type_;
  bool valid_ = true;
  std::vector<std::uint8_t> data_;
  static inline int live_ = 0;
};

}  // namespace engine
