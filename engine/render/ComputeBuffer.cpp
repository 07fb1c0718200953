/*
 * Keeps the count of live buffers in step with their lives: construction adds one, and the first
 * Release, by hand or from the destructor, takes it off.
 */
#include "engine/render/ComputeBuffer.h"

#include <stdexcept>

namespace engine {

ComputeBuffer::ComputeBuffer(int count, int stride, ComputeBufferType type)
    : count_(count), stride_(stride), type_(type) {
  if (count <= 0 || stride <= 0)
    throw std::invalid_argument("ComputeBuffer: count and stride must be positive");
  data_.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(stride), 0);
  // Counted last: when the check or the allocation throws, no destructor runs to lower it.
  ++live_;
}

void ComputeBuffer::Release() {
  if (!valid_) return;
  valid_ = false;
  data_.clear();
  data_.shrink_to_fit();
  --live_;
}

void ComputeBuffer::CheckStride(std::size_t size) const {
  if (size != static_cast<std::size_t>(stride_))
    throw std::invalid_argument("ComputeBuffer: element size is not the stride");
}

}  // namespace engine
