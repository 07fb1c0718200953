/*
 * Turns the text of an input file into a list of timed steps, and writes key changes back as lines
 * of the same form. Read loads the whole file and hands it to Parse, which cuts it into lines,
 * drops comments, splits the rest into words and has ParseLine fill one step per line. The first
 * bad line stops the parse and empties the list, so a caller gets a complete script or none.
 */
#include "engine/input/InputFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/input/ControlNames.h"

namespace engine {
namespace {

// The words are views into the line, so they are valid only as long as its text. A carriage return
// counts as a blank, which lets files with Windows line ends parse although Read opens them in
// binary mode.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // Blanks at the end of the line leave end equal to i; the test keeps them from adding an empty
    // word.
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// The whole word has to be the number: "12x" stops from_chars early and fails, as does a value too
// large for long. Both bounds are allowed.
bool Number(std::string_view word, long low, long high, long& value) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size() && value >= low && value <= high;
}

// The reason a line is bad, or empty when `step` holds it.
std::string ParseLine(const std::vector<std::string_view>& words, InputFile::Step& step) {
  using Kind = InputFile::Kind;
  // Reads words[0] unchecked, so the caller must not pass an empty list.
  if (!Number(words[0], 0, InputFile::kMaxFrame, step.frame))
    return "'" + std::string(words[0]) + "' is not a frame number from 0 to " + std::to_string(InputFile::kMaxFrame);
  if (words.size() < 2) return "a frame without an input";
  const std::string_view verb = words[1];
  // Counts the frame and the verb too: 2 for "5 quit", 3 for "5 press Return". It is compared only
  // after the verb is recognised, so a misspelt verb is reported as unknown rather than as a wrong
  // word count.
  const std::size_t wanted = verb == "quit" ? 2 : 3;
  if (verb == "down") step.kind = Kind::Down;
  else if (verb == "up") step.kind = Kind::Up;
  else if (verb == "press") step.kind = Kind::Press;
  else if (verb == "choose") step.kind = Kind::Choose;
  else if (verb == "use") step.kind = Kind::Use;
  else if (verb == "quit") step.kind = Kind::Quit;
  else return "unknown input '" + std::string(verb) + "'";
  if (words.size() != wanted)
    return "'" + std::string(verb) + "' takes " + (wanted == 2 ? "nothing" : "one word") + " after it";
  switch (step.kind) {
    case Kind::Down:
    case Kind::Up:
    case Kind::Press: {
      const auto control = ControlNamed(Control::Kind::Key, words[2]);
      if (!control) return "unknown key '" + std::string(words[2]) + "'";
      step.key = static_cast<KeyCode>(control->code);
      break;
    }
    case Kind::Choose: {
      long choice = 0;
      if (!Number(words[2], 1, InputFile::kMaxChoice, choice))
        return "'" + std::string(words[2]) + "' is not an answer number from 1 to " +
               std::to_string(InputFile::kMaxChoice);
      step.choice = static_cast<int>(choice);
      break;
    }
    case Kind::Use: {
      const std::size_t dot = words[2].find('.');
      // Both sides of the first dot must be non-empty: "door", ".open" and "door." are refused,
      // while "a.b.c" passes because later dots are not looked at.
      if (dot == 0 || dot == std::string_view::npos || dot + 1 == words[2].size())
        return "'" + std::string(words[2]) + "' is not <interactable>.<interaction>";
      step.target = words[2];
      break;
    }
    case Kind::Quit:
      break;
  }
  return {};
}

}  // namespace

bool InputFile::Parse(std::string_view text, const std::string& fileName, InputFile& script, std::string& error) {
  script.steps.clear();
  int lineNumber = 0;
  long lastFrame = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Cut before splitting, so a line holding only a comment has no words and is skipped, yet
    // still counts in lineNumber.
    line = line.substr(0, line.find('#'));
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    Step step;
    step.line = lineNumber;
    std::string reason = ParseLine(words, step);
    // Equal frames are allowed, so several inputs can share one; only a step back is refused.
    if (reason.empty() && step.frame < lastFrame)
      reason = "frame " + std::to_string(step.frame) + " comes after frame " + std::to_string(lastFrame);
    if (!reason.empty()) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + reason;
      script.steps.clear();
      return false;
    }
    lastFrame = step.frame;
    script.steps.push_back(std::move(step));
  }
  if (script.steps.empty()) {
    error = fileName + ": no input in the file";
    return false;
  }
  return true;
}

bool InputFile::Read(const std::string& path, InputFile& script, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path, script, error);
}

std::string InputFile::KeyLine(long frame, KeyCode key, bool down) {
  return std::to_string(frame) + (down ? " down " : " up ") + std::string(ControlName(Control::Of(key)));
}

}  // namespace engine
