#pragma once
// AnimationCurve: a keyframed curve. Between two keys it is the cubic Hermite segment of
// their values and tangents; before the first key and after the last it holds their
// values. No keys evaluates to 0. Keys are kept sorted by time.
// In content a curve is a list of keys, each [time, value] (flat tangents) or
// [time, value, inTangent, outTangent]:  "positionCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]
// What this stand-in cannot do: wrap modes other than clamping, weighted tangents.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/FieldCodec.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

  [[nodiscard]] float Evaluate(float time) const;
  [[nodiscard]] std::span<const Keyframe> keys() const {
    return count_ <= INLINE_KEYS ? std::span<const Keyframe>(inline_.data(), count_) : std::span<const Keyframe>(heap_);
  }

 private:
  // Most curves have two or three keys: those are kept inside the curve, so a frame that
  // evaluates hundreds of curves reads no keys from elsewhere on the heap.
  static constexpr std::uint32_t INLINE_KEYS = 3;
  std::uint32_t count_ = 0;
  std::array<Keyframe, INLINE_KEYS> inline_{};
  std::vector<Keyframe> heap_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const Json& json, AnimationCurve& value, ReadContext& context);
  static Json Write(const AnimationCurve& value, WriteContext& context);
};

}  // namespace engine
