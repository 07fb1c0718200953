#pragma once
// Dbg: the game's logging facade over the engine's log. Log, LogWarning, LogError and their
// Format forms put a bold tag naming the calling class and method in front of the message,
//   "<b>[Type.Method]:</b> message"                  without channel
//   "[channel] <b>[Type.Method]:</b> message"        with one
// taken from the call site (a lambda names the method it is written in; a free function
// names its namespace, or only itself at the global scope). The Format forms tag the
// format and then fill its composite items ("{0}", "{0:00.00}", see CompositeFormat.h), so
// an argument holding braces or a tag never changes the tag. AssertWarning and
// AssertFormatWarning log without tag when their condition is false; Assert, AssertFormat,
// LogAssertion and LogAssertionFormat do nothing. No state: call from anywhere.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/logging/CallSite.h"
#include "framework/logging/CompositeFormat.h"

namespace engine {
class Object;
}

namespace Tarnwick {

// A format text together with the call site it is written at.
struct DbgFormat {
  template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
  DbgFormat(const S& format, CallSite where = CallSite::current())  // NOLINT
      : text(format), caller(where) {}

  std::string_view text;
  CallSite caller;
};

class Dbg {
 public:
  using Caller = CallSite;

  // The message with the caller's tag in front; the bare message when the caller is unknown.
  static std::string Prefix(std::string_view message, std::string_view channel = {},
                            Caller caller = Caller::current());
  // "Type.Method" of a compiler's function signature; empty when it names none.
  static std::string CallerName(std::string_view signature);

  template <class M>
  static void Log(const M& message, std::string_view channel = {}, Caller caller = Caller::current()) {
    Write(engine::LogLevel::Info, TextOf(message), nullptr, channel, caller);
  }
  template <class M>
  static void Log(const M& message, const engine::Object* context, std::string_view channel = {},
                  Caller caller = Caller::current()) {
    Write(engine::LogLevel::Info, TextOf(message), context, channel, caller);
  }
  template <class M>
  static void LogWarning(const M& message, std::string_view channel = {}, Caller caller = Caller::current()) {
    Write(engine::LogLevel::Warning, TextOf(message), nullptr, channel, caller);
  }
  template <class M>
  static void LogWarning(const M& message, const engine::Object* context, std::string_view channel = {},
                         Caller caller = Caller::current()) {
    Write(engine::LogLevel::Warning, TextOf(message), context, channel, caller);
  }
  template <class M>
  static void LogError(const M& message, std::string_view channel = {}, Caller caller = Caller::current()) {
    Write(engine::LogLevel::Error, TextOf(message), nullptr, channel, caller);
  }
  template <class M>
  static void LogError(const M& message, const engine::Object* context, std::string_view channel = {},
                       Caller caller = Caller::current()) {
    Write(engine::LogLevel::Error, TextOf(message), context, channel, caller);
  }

  template <class... Args>
  static void LogFormat(DbgFormat format, const Args&... args) {
    WriteFormatted(engine::LogLevel::Info, nullptr, format, FormatComposite(format.text, args...));
  }
  template <class... Args>
  static void LogFormat(const engine::Object* context, DbgFormat format, const Args&... args) {
    WriteFormatted(engine::LogLevel::Info, context, format, FormatComposite(format.text, args...));
  }
  template <class... Args>
  static void LogWarningFormat(DbgFormat format, const Args&... args) {
    WriteFormatted(engine::LogLevel::Warning, nullptr, format, FormatComposite(format.text, args...));
  }
  template <class... Args>
  static void LogWarningFormat(const engine::Object* context, DbgFormat format, const Args&... args) {
    WriteFormatted(engine::LogLevel::Warning, context, format, FormatComposite(format.text, args...));
  }
  template <class... Args>
  static void LogErrorFormat(DbgFormat format, const Args&... args) {
    WriteFormatted(engine::LogLevel::Error, nullptr, format, FormatComposite(format.text, args...));
  }
  template <class... Args>
  static void LogErrorFormat(const engine::Object* context, DbgFormat format, const Args&... args) {
    WriteFormatted(engine::LogLevel::Error, context, format, FormatComposite(format.text, args...));
  }

  template <class M>
  static void AssertWarning(bool condition, const M& message, const engine::Object* context = nullptr) {
    if (!condition) engine::Log::Warning(TextOf(message), context);
  }
  template <class... Args>
  static void AssertFormatWarning(bool condition, const engine::Object* context, std::string_view format,
                                  const Args&... args) {
    if (!condition) engine::Log::Warning(FormatComposite(format, args...), context);
  }
  template <class... Args>
  static void AssertFormatWarning(bool condition, std::string_view format, const Args&... args) {
    if (!condition) engine::Log::Warning(FormatComposite(format, args...));
  }

  // Kept for the call sites; the shipped build checks nothing here.
  template <class... Args>
  static void Assert(bool /*condition*/, const Args&... /*messageAndContext*/) {}
  template <class... Args>
  static void AssertFormat(bool /*condition*/, const Args&... /*formatAndArgs*/) {}
  template <class... Args>
  static void LogAssertion(const Args&... /*messageAndChannel*/) {}
  template <class... Args>
  static void LogAssertionFormat(const Args&... /*formatAndArgs*/) {}

 private:
  static void Write(engine::LogLevel level, std::string_view message, const engine::Object* context,
                    std::string_view channel, const Caller& caller);
  static void WriteFormatted(engine::LogLevel level, const engine::Object* context, const DbgFormat& format,
                             std::string_view formatted);
};

}  // namespace Tarnwick
