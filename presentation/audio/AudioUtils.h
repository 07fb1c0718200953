#pragma once
// AudioUtils: questions on the middleware's data and its global parameters. Nothing here
// throws; only the channel and bus look-ups log (one error each).
#include <string_view>

#include "engine/audio/Handles.h"

namespace Roadmoor {

class AudioUtils {
 public:
  // The event's length in seconds; false and 0 for an event that does not exist or an
  // error. Nothing is logged.
  static bool GetEventLength(std::string_view eventName, float& eventLength);
  // Whether the event exists. Nothing is logged.
  static bool CheckEventName(std::string_view eventName);
  // False for an empty name; else whether the global parameter can be read.
  static bool HasGlobalParameter(std::string_view parameter);
  // False when the parameter does not exist or the middleware answers an error.
  static bool SetGlobalParameter(std::string_view parameter, float value);
  // The channel's volume as set, 0 on an error.
  static float GetVolume(const engine::audio::VCA& vca);
  // False, with an error line, when the channel does not exist; the handle is then empty.
  static bool GetVCA(std::string_view vcaName, engine::audio::VCA& vca);
  // The same for a bus.
  static bool GetBus(std::string_view busName, engine::audio::Bus& bus);
};

}  // namespace Roadmoor
