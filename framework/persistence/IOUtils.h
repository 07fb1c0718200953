#pragma once
// IOUtils: replacing the characters a file name or path may not hold. Keys reach the
// back-ends unchanged; nothing in the game calls these.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tarnwick {

class IOUtils {
 public:
  // The platform's invalid characters, sorted.
  [[nodiscard]] static std::span<const char> invalidFilenameChars();
  [[nodiscard]] static std::span<const char> invalidPathChars();

  [[nodiscard]] static std::optional<std::string> SanitizeFilename(std::optional<std::string_view> input,
                                                                   char errorChar);
  [[nodiscard]] static std::optional<std::string> SanitizePath(std::optional<std::string_view> input, char errorChar);
  // Null for a null input; else a copy in which every character of the sorted set
  // invalidChars is errorChar.
  [[nodiscard]] static std::optional<std::string> Sanitize(std::optional<std::string_view> input,
                                                           std::span<const char> invalidChars, char errorChar);
};

}  // namespace Tarnwick
