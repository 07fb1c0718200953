#pragma once
// The engine's log: three levels, an optional context object, and sinks. Messages keep
// their exact text (rich-text tags included); a sink may strip tags for display. Each entry
// also says what kind of message it is, as a log console tells them apart: a plain message,
// a warning or an error by its level; an assert and an exception at error level.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };
enum class LogType { Log, Warning, Error, Assert, Exception };

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string context;  // name of the context object, empty when none
  LogType type = LogType::Log;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class Log {
 public:
  static void Info(std::string_view message, const Object* context = nullptr);
  static void Warning(std::string_view message, const Object* context = nullptr);
  static void Error(std::string_view message, const Object* context = nullptr);
  // A failed assertion, at error level.
  static void Assert(std::string_view message, const Object* context = nullptr);
  // The type follows the level: Log, Warning or Error.
  static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);
  static void Write(LogLevel level, LogType type, std::string_view message, const Object* context = nullptr);

  // Sinks receive every entry in the order they were added. The stderr sink is on by default.
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
  static void SetStderrEnabled(bool enabled);
};

// Writes to stderr, tags stripped, with a level prefix.
class StderrSink final : public LogSink {
 public:
  void Write(const LogEntry& entry) override;
};

// Records entries for tests while it lives.
class CaptureSink final : public LogSink {
 public:
  CaptureSink();
  ~CaptureSink() override;
  CaptureSink(const CaptureSink&) = delete;
  CaptureSink& operator=(const CaptureSink&) = delete;

  void Write(const LogEntry& entry) override { entries.push_back(entry); }
  // Entries whose message contains the text, optionally of one level only.
  [[nodiscard]] std::vector<LogEntry> Matching(std::string_view text) const;
  [[nodiscard]] int Count(LogLevel level) const;
  [[nodiscard]] bool Contains(std::string_view text) const { return !Matching(text).empty(); }
  void Clear() { entries.clear(); }

  std::vector<LogEntry> entries;
};

// Removes rich-text tags such as <b>, </i> and <color=#fff> for plain display.
std::string StripRichText(std::string_view text);

}  // namespace engine

namespace engine {
// Logs the exception being handled (call from inside a catch block) at error level, of the
// exception type, naming its source: "<source>: <what>".
void LogCurrentException(std::string_view source);
}  // namespace engine
