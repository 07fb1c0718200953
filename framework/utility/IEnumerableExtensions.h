#pragma once
// PickRandom: a uniformly chosen element of a sequence, drawn from the world's generator.
#include <algorithm>
#include <cstddef>
#include <ranges>

#include "engine/core/Random.h"

namespace Tarnwick::Extensions {

// Null for an empty sequence, else the element at the truncated draw from
// [0, count - 0.000001]. The draw is made in double and clamped to the last index, so a
// draw at the upper end never names the count itself.
template <std::ranges::random_access_range R>
auto* PickRandom(R& thisList) {
  const auto count = static_cast<std::size_t>(std::ranges::size(thisList));
  using Element = std::remove_reference_t<std::ranges::range_reference_t<R>>;
  if (count == 0) return static_cast<Element*>(nullptr);
  const double draw = static_cast<double>(engine::Random::Shared().value()) * (static_cast<double>(count) - 0.000001);
  const auto index = std::min(static_cast<std::size_t>(draw), count - 1);
  return &std::ranges::begin(thisList)[static_cast<std::ptrdiff_t>(index)];
}

}  // namespace Tarnwick::Extensions
