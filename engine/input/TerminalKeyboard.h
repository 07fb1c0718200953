#pragma once
// TerminalKeyboard: the player's keyboard read from a terminal. Open puts the terminal in
// raw mode (no echo, no line editing, reads that never wait; Ctrl-C still interrupts) and
// makes sure the saved modes come back on every way out: Close, a normal exit (atexit), and
// SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGABRT, whose handlers restore the modes with
// async-signal-safe calls only and then die of the signal as before.
// A terminal sends keys, not key changes: a key read goes down; each repeat of it keeps it
// down; it comes up once no repeat has come for a while (longer after the first press, as
// the terminal's repeat waits longer before it starts).
#include <array>
#include <chrono>
#include <functional>

#include "engine/input/KeyCode.h"

namespace engine {

class TerminalKeyboard {
 public:
  using Clock = std::chrono::steady_clock;
  using KeySink = std::function<void(KeyCode key, bool down)>;

  static constexpr Clock::duration kFirstRepeatWait = std::chrono::milliseconds(550);
  static constexpr Clock::duration kRepeatWait = std::chrono::milliseconds(120);

  TerminalKeyboard() = default;
  TerminalKeyboard(const TerminalKeyboard&) = delete;
  TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;
  ~TerminalKeyboard() { Close(); }

  // False (the terminal untouched) when fd is not a terminal or its modes cannot be set.
  bool Open(int fd);
  void Close();
  [[nodiscard]] bool isOpen() const { return fd_ >= 0; }

  // Reads what has come since the last call and tells the sink of each key change.
  void Poll(const KeySink& sink) { Poll(sink, Clock::now()); }
  void Poll(const KeySink& sink, Clock::time_point now);
  // The key changes of bytes as a terminal sends them; public for the tests.
  void Feed(const char* bytes, std::size_t count, const KeySink& sink, Clock::time_point now);

 private:
  void Seen(KeyCode key, const KeySink& sink, Clock::time_point now);

  int fd_ = -1;
  std::array<Clock::time_point, kKeyCodeCount> releaseAt_{};
  std::array<bool, kKeyCodeCount> held_{};
};

}  // namespace engine
