/*
 * Searches the argument list for an equal element, so "-vr" does not match "-vrmode".
 */
#include "vr/CommandLine.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace Roadmoor::VR {

bool CommandLine::Contains(std::string_view arg) {
  const auto& args = engine::Application::GetCommandLineArgs();
  return std::find(args.begin(), args.end(), arg) != args.end();
}

}  // namespace Roadmoor::VR
