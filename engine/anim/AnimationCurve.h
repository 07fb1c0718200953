#pragma once
// AnimationCurve: a keyframed curve. Between two keys it is the cubic Hermite segment of
// their values and tangents; before the first key and after the last it holds their
// values. No keys evaluates to 0. Keys are kept sorted by time.
// In content a curve is a list of keys, each [time, value] (flat tangents) or
// [time, value, inTangent, outTangent]:  "positionCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]
// What this stand-in cannot do: wrap modes other than clamping, weighted tangents.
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
  [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const Json& json, AnimationCurve& value, ReadContext& context);
  static Json Write(const AnimationCurve& value, WriteContext& context);
};

}  // namespace engine
