#pragma once
// CommandLine: what the process was started with, asked by whole arguments. Keeps no state.
#include <string_view>

#include "engine/core/Component.h"

namespace Roadmoor::VR {

class CommandLine : public engine::Component {
 public:
  // Whether some argument, the program path in element 0 included, equals arg exactly (case
  // sensitive). Arguments are compared, never parsed: no dash, prefix or value handling.
  [[nodiscard]] static bool Contains(std::string_view arg);
};

}  // namespace Roadmoor::VR
