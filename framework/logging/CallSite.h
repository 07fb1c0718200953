#pragma once
// CallSite: where a log call is written. std::source_location where the standard library
// has it; otherwise (clang 14 over libstdc++, used for the fuzz builds) the compiler's
// builtins, which name the function without its class.
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
namespace Tarnwick {
using CallSite = std::source_location;
}  // namespace Tarnwick
#else
namespace Tarnwick {
class CallSite {
 public:
  static constexpr CallSite current(const char* function = __builtin_FUNCTION()) noexcept {
    CallSite site;
    site.function_ = function;
    return site;
  }
  [[nodiscard]] constexpr const char* function_name() const noexcept { return function_; }

 private:
  const char* function_ = "";
};
}  // namespace Tarnwick
#endif
