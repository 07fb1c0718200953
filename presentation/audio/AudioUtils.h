#pragma once
// AudioUtils: questions on the middleware's global parameters. Nothing here throws or logs.
#include <string_view>

namespace Roadmoor {

class AudioUtils {
 public:
  // False for an empty name; else whether the global parameter can be read.
  static bool HasGlobalParameter(std::string_view parameter);
  // False when the parameter does not exist or the middleware answers an error.
  static bool SetGlobalParameter(std::string_view parameter, float value);
};

}  // namespace Roadmoor
