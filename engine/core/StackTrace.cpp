/*
 * Captures the current stack with backtrace and makes each symbol line readable by demangling the
 * name between the parenthesis and the plus sign, keeping the raw line where that fails.
 */
#include "engine/core/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

namespace {

// "binary(_ZN6engine3FooEv+0x1f) [0x55d0]" with the mangled name made readable.
std::string Demangled(std::string_view frame) {
  const auto open = frame.find('(');
  const auto plus = frame.find('+', open);
  // A frame such as "app(+0x1f)" has nothing between '(' and '+', so there is no name to demangle.
  if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
    return std::string(frame);
  const std::string mangled(frame.substr(open + 1, plus - open - 1));
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !name) return std::string(frame);
  return std::string(frame.substr(0, open + 1)) + name.get() + std::string(frame.substr(plus));
}

}  // namespace

std::string StackTraceText() {
  constexpr int MAX_FRAMES = 64;
  void* frames[MAX_FRAMES];
  const int count = backtrace(frames, MAX_FRAMES);
  // One malloc block holds the pointers and the strings, so a single free releases both.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  std::string text;
  if (!symbols) return text;
  for (int i = 1; i < count; ++i) {  // frame 0 is this function
    text += Demangled(symbols.get()[i]);
    text += '\n';
  }
  return text;
}

}  // namespace engine
