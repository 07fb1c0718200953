#pragma once
// AnimationCurve: a curve given by keys of time and value, as content writes it:
//   {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}
// What this stand-in cannot do yet: it holds its keys only; nothing evaluates it.
#include <vector>

#include "engine/data/FieldCodec.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

struct AnimationCurve {
  std::vector<Keyframe> keys;
};

template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const Json& json, AnimationCurve& value, ReadContext& context) {
    const auto keys = json.is_object() ? json.find("keys") : json.end();
    if (!json.is_object() || keys == json.end() || !keys->is_array())
      return context.Expected("a curve {\"keys\": [{\"time\", \"value\"}, ...]}", json);
    auto at = context.At(std::string_view("keys"));
    value.keys.clear();
    for (std::size_t i = 0; i < keys->size(); ++i) {
      auto item = context.At(i);
      const Json& key = (*keys)[i];
      Keyframe read;
      if (!key.is_object() || !key.contains("time") || !key.contains("value"))
        return context.Expected("a key {\"time\", \"value\"}", key);
      if (!FieldCodec<float>::Read(key["time"], read.time, context) ||
          !FieldCodec<float>::Read(key["value"], read.value, context))
        return false;
      value.keys.push_back(read);
    }
    return true;
  }
  static Json Write(const AnimationCurve& value, WriteContext&) {
    Json keys = Json::array();
    for (const Keyframe& key : value.keys) keys.push_back({{"time", key.time}, {"value", key.value}});
    return {{"keys", keys}};
  }
};

}  // namespace engine
