/*
 * Replaces invalid characters one for one in a copy of the input, so the length stays the same;
 * the two public wrappers differ only in the set they pass to Sanitize.
 */
#include "framework/persistence/IOUtils.h"

#include <algorithm>
#include <array>

namespace Tarnwick {

namespace {
// What a POSIX file system refuses in a name and in a path.
constexpr std::array<char, 2> INVALID_FILENAME_CHARS{'\0', '/'};
// Keep both sets in ascending order when adding to them, since Sanitize looks characters up by
// binary search.
constexpr std::array<char, 1> INVALID_PATH_CHARS{'\0'};
}  // namespace

std::span<const char> IOUtils::invalidFilenameChars() { return INVALID_FILENAME_CHARS; }
std::span<const char> IOUtils::invalidPathChars() { return INVALID_PATH_CHARS; }

// With '_' as errorChar, "a/b" becomes "a_b" here, while SanitizePath leaves it alone.
std::optional<std::string> IOUtils::SanitizeFilename(std::optional<std::string_view> input, char errorChar) {
  return Sanitize(input, invalidFilenameChars(), errorChar);
}

std::optional<std::string> IOUtils::SanitizePath(std::optional<std::string_view> input, char errorChar) {
  return Sanitize(input, invalidPathChars(), errorChar);
}

std::optional<std::string> IOUtils::Sanitize(std::optional<std::string_view> input, std::span<const char> invalidChars,
                                             char errorChar) {
  // Null stays null, distinct from an empty input, which gives an empty string.
  if (!input) return std::nullopt;
  std::string result(*input);
  for (char& c : result)
    if (std::binary_search(invalidChars.begin(), invalidChars.end(), c)) c = errorChar;
  return result;
}

}  // namespace Tarnwick
