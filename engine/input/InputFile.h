#pragma once
// InputFile: a file of timed player inputs, one a line, `#` starting a comment:
//   <frame> down <key>     the key goes down in that frame and stays down
//   <frame> up <key>       the key comes up in that frame
//   <frame> press <key>    down in that frame, up in the next
//   <frame> choose <n>     the player picks the n-th answer on the choice panel
//   <frame> use <interactable>.<interaction>
//   <frame> quit           the player closes the game
// Frames count from 0 and never go backwards; keys go by their KeyCode names ("Return",
// "DownArrow"). Every line of a recording is a down or an up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputFile {
  enum class Kind { Down, Up, Press, Choose, Use, Quit };
  struct Step {
    long frame = 0;
    Kind kind = Kind::Press;
    KeyCode key = KeyCode::None;
    int choice = 0;      // 1 for the first answer
    std::string target;  // "<interactable>.<interaction>"
    int line = 0;
  };

  static constexpr long kMaxFrame = 100'000'000;
  static constexpr int kMaxChoice = 9;

  // False with `error` set to "<fileName>:<line>: <reason>" for the first bad line, or
  // "<fileName>: ..." when the text holds no step.
  static bool Parse(std::string_view text, const std::string& fileName, InputFile& script, std::string& error);
  // The same for a file; a file that cannot be read is an error too.
  static bool Read(const std::string& path, InputFile& script, std::string& error);
  // The line a recording writes for a key change.
  static std::string KeyLine(long frame, KeyCode key, bool down);

  std::vector<Step> steps;
};

}  // namespace engine
