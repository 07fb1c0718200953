#include "presentation/audio/AudioUtils.h"

#include "engine/audio/AudioRuntime.h"

namespace Roadmoor {

using engine::audio::AudioRuntime;
using engine::audio::Result;

bool AudioUtils::HasGlobalParameter(std::string_view parameter) {
  if (parameter.empty()) return false;
  float value = 0.0f;
  return AudioRuntime::Instance().GetParameterByName(parameter, value) == Result::OK;
}

bool AudioUtils::SetGlobalParameter(std::string_view parameter, float value) {
  if (!HasGlobalParameter(parameter)) return false;
  return AudioRuntime::Instance().SetParameterByName(parameter, value) == Result::OK;
}

}  // namespace Roadmoor
