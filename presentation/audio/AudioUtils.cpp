/*
 * Wraps queries to the audio runtime so that callers get a bool and a plain value back. Event,
 * channel and bus look-ups signal a missing name by throwing, which is caught here, while lengths,
 * volumes and parameters report through a result code compared with OK. Setting a global parameter
 * goes through the same existence test that callers can use on their own.
 */
#include "presentation/audio/AudioUtils.h"

#include <exception>
#include <string>

#include "engine/audio/AudioRuntime.h"
#include "framework/logging/Dbg.h"

namespace Roadmoor {

using engine::audio::AudioRuntime;
using engine::audio::Result;

bool AudioUtils::GetEventLength(std::string_view eventName, float& eventLength) {
  eventLength = 0.0f;
  try {
    int lengthMs = 0;
    // A missing event throws and a failed length query returns a code, so both paths are handled;
    // either way eventLength keeps the 0 set at the top.
    if (AudioRuntime::Instance().GetEventDescription(eventName).GetLength(lengthMs) != Result::OK)
      return false;
    // The runtime counts in whole milliseconds: 2500 becomes 2.5. Casting before the division
    // keeps the fraction.
    eventLength = static_cast<float>(lengthMs) / 1000.0f;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool AudioUtils::CheckEventName(std::string_view eventName) {
  try {
    (void)AudioRuntime::Instance().GetEventDescription(eventName);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool AudioUtils::HasGlobalParameter(std::string_view parameter) {
  if (parameter.empty()) return false;
  float value = 0.0f;
  // Reading the parameter is the existence test; the value read is dropped.
  return AudioRuntime::Instance().GetParameterByName(parameter, value) == Result::OK;
}

bool AudioUtils::SetGlobalParameter(std::string_view parameter, float value) {
  if (!HasGlobalParameter(parameter)) return false;
  return AudioRuntime::Instance().SetParameterByName(parameter, value) == Result::OK;
}

float AudioUtils::GetVolume(const engine::audio::VCA& vca) {
  float volume = 0.0f;
  return vca.GetVolume(volume) == Result::OK ? volume : 0.0f;
}

bool AudioUtils::GetVCA(std::string_view vcaName, engine::audio::VCA& vca) {
  try {
    vca = AudioRuntime::Instance().GetVCA(vcaName);
    return true;
  } catch (const std::exception& e) {
    Tarnwick::Dbg::LogError("Audio VCA <i>'" + std::string(vcaName) + "'</i> does not exist: " + e.what());
    // Clears a handle the caller may still hold from an earlier look-up.
    vca = {};
    return false;
  }
}

bool AudioUtils::GetBus(std::string_view busName, engine::audio::Bus& bus) {
  try {
    bus = AudioRuntime::Instance().GetBus(busName);
    return true;
  } catch (const std::exception& e) {
    Tarnwick::Dbg::LogError("Audio bus <i>'" + std::string(busName) + "'</i> does not exist: " + e.what());
    bus = {};
    return false;
  }
}

}  // namespace Roadmoor
