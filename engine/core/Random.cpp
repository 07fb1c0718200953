/*
 * Game draws come from a seedable engine, while UUIDs use a separate per-thread generator, so
 * reseeding the former never repeats a UUID.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

#include "engine/core/World.h"

namespace engine {

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Inclusive on both ends: draw the 24-bit grid of a float mantissa and include 1.
  const std::uint32_t bits = engine_() >> 8;
  // bits spans 0 to 16777215, so t reaches exactly 0 and exactly 1.
  const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * t;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(engine_);
}

Random& Random::Shared() { return World::Current().random(); }

std::string NewUuid() {
  static thread_local std::mt19937_64 gen{std::random_device{}()};
  std::uint64_t hi = gen();
  std::uint64_t lo = gen();
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                     lo & 0xFFFFFFFFFFFFull);
}

}  // namespace engine
