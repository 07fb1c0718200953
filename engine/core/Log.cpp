/*
 * Turns each message into one LogEntry and hands it to stderr and then to the registered sinks.
 * The public calls all end in the typed Write, which resolves the context's name and reads the
 * shared sink state. CaptureSink adds and removes itself in that state over its lifetime, while
 * LogCurrentException feeds the same path from a catch block.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// The list holds plain pointers and owns none of them, so a sink must be removed before it is
// destroyed. The stderr sink stays outside the list and is governed by its flag alone.
struct Sinks {
  std::vector<LogSink*> list;
  StderrSink stderrSink;
  bool stderrEnabled = true;
};

Sinks& TheSinks() {
  static Sinks sinks;
  return sinks;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

// A component goes by its node's name, as the editor shows it.
std::string ContextName(const Object* context) {
  if (!context) return {};
  // Only a live component is asked for its node; a destroyed one falls back to its own name.
  if (const auto* component = dynamic_cast<const Component*>(context); component && component->IsAlive())
    return component->node().name();
  return context->name();
}

}  // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) {
  Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Assert(std::string_view message, const Object* context) {
  // Passes the type explicitly, since the level alone would make this a plain Error.
  Write(LogLevel::Error, LogType::Assert, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
  const LogType type = level == LogLevel::Warning ? LogType::Warning
                       : level == LogLevel::Error ? LogType::Error
                                                  : LogType::Log;
  Write(level, type, message, context);
}

void Log::Write(LogLevel level, LogType type, std::string_view message, const Object* context) {
  LogEntry entry{level, std::string(message), ContextName(context), type};
  auto& sinks = TheSinks();
  if (sinks.stderrEnabled) sinks.stderrSink.Write(entry);
  // A sink may remove itself while written to; walk a copy.
  const auto snapshot = sinks.list;
  for (LogSink* sink : snapshot) sink->Write(entry);
}

// Duplicates are not filtered: a sink added twice gets each entry twice, and one RemoveSink takes
// out both.
void Log::AddSink(LogSink* sink) { TheSinks().list.push_back(sink); }

void Log::RemoveSink(LogSink* sink) {
  auto& list = TheSinks().list;
  list.erase(std::remove(list.begin(), list.end(), sink), list.end());
}

void Log::SetStderrEnabled(bool enabled) { TheSinks().stderrEnabled = enabled; }

void StderrSink::Write(const LogEntry& entry) {
  const std::string text = StripRichText(entry.message);
  if (entry.context.empty()) {
    // The message is passed as an argument, not as the format, so a percent sign in it prints
    // literally.
    std::fprintf(stderr, "[%s] %s\n", LevelName(entry.level), text.c_str());
  } else {
    std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(entry.level), text.c_str(), entry.context.c_str());
  }
}

CaptureSink::CaptureSink() { Log::AddSink(this); }
CaptureSink::~CaptureSink() { Log::RemoveSink(this); }

std::vector<LogEntry> CaptureSink::Matching(std::string_view text) const {
  std::vector<LogEntry> found;
  for (const auto& e : entries) {
    // An empty text is found in every message, so it returns all entries.
    if (e.message.find(text) != std::string::npos) found.push_back(e);
  }
  return found;
}

int CaptureSink::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [level](const LogEntry& e) { return e.level == level; }));
}

std::string StripRichText(std::string_view text) {
  // Compiled once, on first use. "<color=#fff>Hi</color>" becomes "Hi", while "a < b" and tags
  // outside this list stay. Names match in lower case only.
  static const std::regex tag(R"(</?(b|i|u|s|color|size|material|quad|sup|sub|mark|align)(=[^>]*)?>)");
  return std::regex_replace(std::string(text), tag, "");
}

}  // namespace engine

namespace engine {
void LogCurrentException(std::string_view source) {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception in flight to learn its type. With none being handled, this ends the
    // program through std::terminate.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Write(LogLevel::Error, LogType::Exception, std::string(source) + ": " + what);
}
}  // namespace engine
