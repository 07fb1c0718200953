/*
 * Reads a terminal as a keyboard. Open saves the terminal's modes and turns off line buffering and
 * echo; Poll reads the waiting bytes, Feed turns them into keys, and Seen reports a press to the
 * sink. A terminal sends no key-up, so Poll reports a release once a key's bytes have stopped for
 * its wait. The saved modes and descriptor are shared by the process, so Close, normal exit and
 * the caught signals can restore them, and one keyboard is open at a time.
 */
#include "engine/input/TerminalKeyboard.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

// What a signal handler may touch: plain values set before the handlers go in.
termios savedModes;
volatile sig_atomic_t savedFd = -1;
bool atexitInstalled = false;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

void RestoreModes() {
  const int fd = savedFd;
  if (fd >= 0) tcsetattr(fd, TCSANOW, &savedModes);
}

// Puts the terminal back, then raises the signal again under its default action, so the process
// still ends as that signal would have ended it.
void OnSignal(int signal) {
  RestoreModes();
  savedFd = -1;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

KeyCode KeyOfByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
  if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  switch (c) {
    case ' ':
      return KeyCode::Space;
    case '\r':
    case '\n':
      return KeyCode::Return;
    case '\t':
      return KeyCode::Tab;
    case 0x7f:
    case 0x08:
      return KeyCode::Backspace;
    case 0x1b:
      return KeyCode::Escape;
    default:
      return KeyCode::None;
  }
}

// The key of an escape sequence's last letter ("ESC [ A", "ESC O P").
KeyCode KeyOfSequence(char c) {
  switch (c) {
    case 'A':
      return KeyCode::UpArrow;
    case 'B':
      return KeyCode::DownArrow;
    case 'C':
      return KeyCode::RightArrow;
    case 'D':
      return KeyCode::LeftArrow;
    case 'P':
      return KeyCode::F1;
    case 'Q':
      return KeyCode::F2;
    case 'R':
      return KeyCode::F3;
    case 'S':
      return KeyCode::F4;
    default:
      return KeyCode::None;
  }
}

}  // namespace

bool TerminalKeyboard::Open(int fd) {
  if (isOpen() || savedFd >= 0 || isatty(fd) == 0) return false;
  termios modes;
  if (tcgetattr(fd, &modes) != 0) return false;
  savedModes = modes;
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  // ISIG is left on, so the interrupt key still sends SIGINT and is not read as a byte.
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  // With both at 0, read returns at once when no bytes wait, which ends the loop in Poll instead
  // of stalling the frame.
  modes.c_cc[VMIN] = 0;
  modes.c_cc[VTIME] = 0;
  // The handlers go in before the modes change, so no signal finds the terminal raw and
  // nobody to restore it.
  savedFd = fd;
  if (!atexitInstalled) atexitInstalled = std::atexit(RestoreModes) == 0;
  for (int signal : kSignals) std::signal(signal, OnSignal);
  if (tcsetattr(fd, TCSANOW, &modes) != 0) {
    savedFd = -1;
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
    return false;
  }
  fd_ = fd;
  return true;
}

void TerminalKeyboard::Close() {
  if (!isOpen()) return;
  RestoreModes();
  savedFd = -1;
  for (int signal : kSignals) std::signal(signal, SIG_DFL);
  fd_ = -1;
}

void TerminalKeyboard::Poll(const KeySink& sink, Clock::time_point now) {
  if (isOpen()) {
    char bytes[256];
    for (;;) {
      const ssize_t count = read(fd_, bytes, sizeof bytes);
      if (count <= 0) break;
      Feed(bytes, static_cast<std::size_t>(count), sink, now);
    }
  }
  // Runs with the terminal closed too, so keys held at Close still get their release.
  for (std::size_t key = 0; key < kKeyCodeCount; ++key) {
    if (held_[key] && now >= releaseAt_[key]) {
      held_[key] = false;
      sink(static_cast<KeyCode>(key), false);
    }
  }
}

void TerminalKeyboard::Feed(const char* bytes, std::size_t count, const KeySink& sink, Clock::time_point now) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == 0x1b && i + 2 < count && (bytes[i + 1] == '[' || bytes[i + 1] == 'O')) {
      // Skip the parameters ("ESC [ 1 ; 5 A") to the final letter.
      std::size_t end = i + 2;
      while (end < count && (bytes[end] == ';' || (bytes[end] >= '0' && bytes[end] <= '9'))) ++end;
      // An unknown final character is swallowed with its sequence: ESC [ 3 ~ gives no key, while
      // ESC [ 1 ; 5 A gives UpArrow.
      if (end < count) {
        if (KeyCode key = KeyOfSequence(bytes[end]); key != KeyCode::None) Seen(key, sink, now);
        i = end;
        continue;
      }
    }
    if (KeyCode key = KeyOfByte(c); key != KeyCode::None) Seen(key, sink, now);
  }
}

void TerminalKeyboard::Seen(KeyCode key, const KeySink& sink, Clock::time_point now) {
  const auto index = static_cast<std::size_t>(key);
  // A repeat only moves the deadline and is not sent on. The first wait is separate because a
  // keyboard pauses before it starts to repeat.
  if (held_[index]) {
    releaseAt_[index] = now + kRepeatWait;
    return;
  }
  held_[index] = true;
  releaseAt_[index] = now + kFirstRepeatWait;
  sink(key, true);
}

}  // namespace engine
