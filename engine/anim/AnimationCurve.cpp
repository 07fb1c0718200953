/*
 * Keeps sorted keys, evaluates them as a cubic and converts them to and from JSON. The constructor
 * sorts and chooses inline or heap storage, so Linear and Read build through it, while Evaluate
 * and Write go through keys() and needn't know which storage is used.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : count_(static_cast<std::uint32_t>(keys.size())) {
  // Stable, so keys of equal time keep their given order and can form a step: the first ends the
  // segment before, the last begins the one after.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  if (count_ <= INLINE_KEYS)
    std::copy(keys.begin(), keys.end(), inline_.begin());
  else
    heap_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero below; the single key holds valueStart everywhere.
  if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
  const std::span<const Keyframe> keys = this->keys();
  if (keys.empty()) return 0.0f;
  if (!(time > keys.front().time)) return keys.front().value;  // also a NaN time
  if (time >= keys.back().time) return keys.back().value;
  // Most curves have two or three keys: a forward scan beats a search.
  std::size_t i = 1;
  while (keys[i].time < time) ++i;
  // Here a.time < time <= b.time, so the span is above zero even when some keys share a time.
  const Keyframe& a = keys[i - 1];
  const Keyframe& b = keys[i];
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are per unit of time, so span scales them. Linear(0, 0, 2, 4) at time 1 has s = 0.5
  // and weights 0.5, 0.125, 0.5 and -0.125, giving 0 + 0.5 + 2 - 0.5 = 2.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool FieldCodec<AnimationCurve>::Read(const Json& json, AnimationCurve& value, ReadContext& context) {
  static constexpr const char* KEYS = "a list of keys [time, value] or [time, value, inTangent, outTangent]";
  if (!json.is_array()) return context.Expected(KEYS, json);
  std::vector<Keyframe> keys;
  keys.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    auto at = context.At(i);
    const Json& key = json[i];
    const int count =
        key.is_array() && (key.size() == 2 || key.size() == 4) ? static_cast<int>(key.size()) : 4;
    float k[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (!detail::ReadFloats(key, context, k, count,
                            "a key [time, value] or [time, value, inTangent, outTangent]"))
      return false;
    keys.push_back({k[0], k[1], k[2], k[3]});
  }
  // Assigned once every key has been read, so a failure leaves value as it was.
  value = AnimationCurve(std::move(keys));
  return true;
}

Json FieldCodec<AnimationCurve>::Write(const AnimationCurve& value, WriteContext&) {
  Json out = Json::array();
  for (const Keyframe& k : value.keys())
    out.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
  return out;
}

}  // namespace engine
