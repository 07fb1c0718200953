#pragma once
// StackTrace: the calling stack as text for error lines, one frame a line, innermost first,
// starting at the caller of StackTraceText. Frames are named as the binary's symbols allow
// (functions of the executable without exported symbols show as addresses).
#include <string>

namespace engine {

[[nodiscard]] std::string StackTraceText();

}  // namespace engine
