#pragma once
// UTF-8 text as code points and back, for work that must not split a character (reversing,
// counting line lengths). Malformed UTF-8 reads as U+FFFD.
#include <string>
#include <string_view>

namespace engine::text {

[[nodiscard]] std::u32string ToUtf32(std::string_view utf8);
[[nodiscard]] std::string ToUtf8(std::u32string_view codePoints);

}  // namespace engine::text
