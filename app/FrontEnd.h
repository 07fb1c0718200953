#pragma once
// The front end: reads its own options from the command line, then runs the frame loop
// until the game quits or the frame budget is spent.
//   --frames N         stop after N frames
//   --realtime         pace frames at 72 per second with the wall clock
//   --content DIR      the content folder (default: the source tree's content/)
//   --script FILE      play the inputs of the file (engine/input/InputFile.h)
//   --record FILE      write what the player pressed, as a script that plays the run again
//   --transcript FILE  write what the player saw and did (app/Transcript.h)
// --data-dir DIR and the --screen-* options belong to the application layer. Any other
// word starting with '-' is an error; every argument reaches the game's command line.
// Who plays: the script when one is given; else the keyboard when standard input is a
// terminal (in real time, the screen drawn on standard output); else the demo,
// <content>/Scripts/Demo.script, when the content has one.
#include <optional>
#include <string>
#include <vector>

namespace roadmoor::app {

struct FrontEndOptions {
  std::optional<long> frames;
  bool realtime = false;
  std::string contentDir;
  std::string script, record, transcript;
};

// False with `error` set for an unknown option, a missing value or a bad number.
bool ParseOptions(const std::vector<std::string>& args, const std::string& defaultContentDir,
                  FrontEndOptions& options, std::string& error);

// Returns the process exit code.
int Run(const std::vector<std::string>& args, const std::string& defaultContentDir);

}  // namespace roadmoor::app
