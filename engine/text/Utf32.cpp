/*
 * Converts between UTF-8 and code points by way of ICU's UTF-16 string.
 */
#include "engine/text/Utf32.h"

#include <unicode/unistr.h>

namespace engine::text {

std::u32string ToUtf32(std::string_view utf8) {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  // Sized in code points, not UTF-16 units: U+1F600 is two units but one element here.
  std::u32string out(static_cast<std::size_t>(text.countChar32()), U'\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n =
      text.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), status);
  // The buffer fits exactly, leaving no room for a terminator; ICU reports that as a warning,
  // which counts as success. A real failure gives an empty string.
  out.resize(U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING ? static_cast<std::size_t>(n)
                                                                            : 0);
  return out;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string out;
  icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(codePoints.data()),
                                static_cast<int32_t>(codePoints.size()))
      .toUTF8String(out);
  return out;
}

}  // namespace engine::text
