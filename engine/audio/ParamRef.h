#pragma once
// ParamRef: a named event parameter value, as emitters list them and triggers hand them on.
#include <string>

#include "engine/data/Reflection.h"

namespace engine::audio {

struct ParamRef {
  std::string name;
  float value = 0.0f;

  friend bool operator==(const ParamRef&, const ParamRef&) = default;
  static void Describe(TypeBuilder<ParamRef>& t) {
    t.Field("name", &ParamRef::name).Field("value", &ParamRef::value);
  }
};

}  // namespace engine::audio
