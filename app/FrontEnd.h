#pragma once
// The headless front end: reads its own options from the command line, then runs the
// frame loop until the game quits or the frame budget is spent.
//   --frames N     stop after N frames (default: when the demo quits)
//   --realtime     pace frames at 72 per second with the wall clock
//   --content DIR  the content folder (default: the source tree's content/)
// Every argument, these included, reaches the game's command line untouched.
#include <optional>
#include <string>
#include <vector>

namespace roadmoor::app {

struct FrontEndOptions {
  std::optional<long> frames;
  bool realtime = false;
  std::string contentDir;
};

FrontEndOptions ParseOptions(const std::vector<std::string>& args, const std::string& defaultContentDir);

// Returns the process exit code.
int Run(const std::vector<std::string>& args, const std::string& defaultContentDir);

}  // namespace roadmoor::app
