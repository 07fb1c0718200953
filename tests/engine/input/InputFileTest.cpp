/*
 * Checks how script text and raw terminal bytes become key changes. A script is parsed into steps,
 * and a player asked for one frame at a time hands key changes and use steps to two callbacks,
 * which Play writes down as lines. The terminal keyboard gets bytes together with a time and
 * reports downs and ups to a sink. Because the tests pass the times themselves, nothing here has
 * to wait for a real clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/ControlNames.h"
#include "engine/input/InputFile.h"
#include "engine/input/InputFilePlayer.h"
#include "engine/input/TerminalKeyboard.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What the player gave in each frame, one "<frame> down|up <key>" or "<frame> use <target>" a change.
std::vector<std::string> Play(const std::string& text, long frames) {
  InputFile script;
  std::string error;
  // A failed parse marks the test as failed but does not leave this helper, so the player then
  // runs on whatever steps there are.
  EXPECT_TRUE(InputFile::Parse(text, "t.script", script, error)) << error;
  // The two keys are the ones that carry out a choose step: the first moves down the list and the
  // second confirms. "6 choose 3" taps DownArrow twice, down at 6 and 8, then Return at 10, with
  // each up one frame later.
  InputFilePlayer player(std::move(script), {KeyCode::DownArrow, KeyCode::Return});
  std::vector<std::string> seen;
  for (long frame = 0; frame < frames; ++frame) {
    const bool going = player.Play(
        frame, [&](KeyCode key, bool down) { seen.push_back(InputFile::KeyLine(frame, key, down)); },
        [&](const InputFile::Step& step) { seen.push_back(std::to_string(frame) + " use " + step.target); });
    if (!going) {
      seen.push_back(std::to_string(frame) + " quit");
      // Nothing after a quit is played, which is why an Escape scripted for frame 20 does not show
      // up after a quit at 14.
      break;
    }
  }
  return seen;
}

TEST(InputFileTest, BadLinesAreOneErrorNamingFileLineAndReason) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"0 press Return\n3 press Enter\n", "t.script:2: unknown key 'Enter'"},
      {"5 press Return\n# a comment\n4 press Escape\n", "t.script:3: frame 4 comes after frame 5"},
      {"x1 press Return\n", "t.script:1: 'x1' is not a frame number"},
      {"-3 press Return\n", "t.script:1: '-3' is not a frame number"},
      {"99999999999 press Return\n", "t.script:1: '99999999999' is not a frame number"},
      {"1 choose 0\n", "t.script:1: '0' is not an answer number from 1 to 9"},
      {"1 choose 2x\n", "t.script:1: '2x' is not an answer number"},
      {"1 jump\n", "t.script:1: unknown input 'jump'"},
      {"1 press\n", "t.script:1: 'press' takes one word after it"},
      {"1 quit now\n", "t.script:1: 'quit' takes nothing after it"},
      {"1 use Window\n", "t.script:1: 'Window' is not <interactable>.<interaction>"},
      {"1\n", "t.script:1: a frame without an input"},
      {"# nothing but comments\n\n", "t.script: no input in the file"},
      {"", "t.script: no input in the file"},
  };
  for (const Case& c : cases) {
    InputFile script;
    std::string error;
    EXPECT_FALSE(InputFile::Parse(c.text, "t.script", script, error)) << c.text;
    EXPECT_THAT(error, HasSubstr(c.error)) << c.text;
    // A failed parse leaves no steps behind, even where a good line came before the bad one, as in
    // the first case.
    EXPECT_TRUE(script.steps.empty());
  }
  InputFile script;
  std::string error;
  EXPECT_FALSE(InputFile::Read("/nonexistent/Demo.script", script, error));
  EXPECT_EQ(error, "/nonexistent/Demo.script: cannot be read");
}

TEST(InputFileTest, StepsBecomeTheKeysAPersonPresses) {
  EXPECT_THAT(Play("# boot\n"
                   "1 press Return   # continue\n"
                   "3 down W\n"
                   "3 use Window.Open\n"
                   "5 up W\n"
                   "6 choose 3\n"
                   "14 quit\n"
                   "20 press Escape\n",
                   30),
              ElementsAre("1 down Return", "2 up Return", "3 down W", "3 use Window.Open", "5 up W",
                          "6 down DownArrow", "7 up DownArrow", "8 down DownArrow", "9 up DownArrow",
                          "10 down Return", "11 up Return", "14 quit"));
}

// A recording is lines of its own format: read back it gives the same key changes.
TEST(InputFileTest, ARecordingPlaysBackTheSameKeys) {
  const std::vector<std::string> played = Play("2 press Space\n2 choose 2\n9 press F4\n", 20);
  std::string recording;
  for (const std::string& line : played) recording += line + "\n";
  // The choose step was already spelled out as DownArrow and Return changes in the first run, so
  // the recording holds plain down and up lines and must give the same list again.
  EXPECT_EQ(Play(recording, 20), played);
}

TEST(TerminalKeyboardTest, BytesBecomeKeysHeldWhileTheyRepeat) {
  using Clock = TerminalKeyboard::Clock;
  TerminalKeyboard keyboard;
  std::vector<std::string> seen;
  auto sink = [&](KeyCode key, bool down) {
    seen.push_back(std::string(down ? "down " : "up ") + std::string(ControlName(Control::Of(key))));
  };
  const Clock::time_point t0{};
  const std::string keys = "\x1b[B\x1bOPq\r";
  // Four keys in one buffer: an escape sequence for the down arrow, another for F1, then the plain
  // bytes q and carriage return.
  keyboard.Feed(keys.data(), keys.size(), sink, t0);
  EXPECT_THAT(seen, ElementsAre("down DownArrow", "down F1", "down Q", "down Return"));
  seen.clear();
  // The down arrow repeats: still held past the first wait; the rest come up.
  const std::string repeat = "\x1b[B";
  keyboard.Feed(repeat.data(), repeat.size(), sink, t0 + std::chrono::milliseconds(500));
  // A terminal sends no key releases, so a key comes up once its bytes have stopped for long
  // enough. The arrow was fed again at 500 ms and stays down; the repeat gave no second down
  // either.
  keyboard.Poll(sink, t0 + TerminalKeyboard::kFirstRepeatWait);
  EXPECT_THAT(seen, ElementsAre("up Q", "up Return", "up F1"));
  seen.clear();
  keyboard.Poll(sink, t0 + std::chrono::milliseconds(500) + TerminalKeyboard::kRepeatWait);
  EXPECT_THAT(seen, ElementsAre("up DownArrow"));
  seen.clear();
  // A lone escape is the Escape key; an unknown byte is nothing.
  const std::string escape = "\x1b\x01";
  keyboard.Feed(escape.data(), escape.size(), sink, t0 + std::chrono::seconds(2));
  EXPECT_THAT(seen, ElementsAre("down Escape"));
}

TEST(TerminalKeyboardTest, NotATerminalIsLeftAlone) {
  TerminalKeyboard keyboard;
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "roadmoor-keyboard-test";
  // The stream is a temporary that closes at the end of this statement, so the byte is in the file
  // before it is opened for reading.
  std::ofstream(path) << "x";
  std::FILE* file = std::fopen(path.c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(keyboard.Open(fileno(file)));
  EXPECT_FALSE(keyboard.isOpen());
  std::fclose(file);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
