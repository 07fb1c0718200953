/*
 * Validates term keys by decoding them to UTF-32 first, so that ICU classifies whole code points
 * and not single bytes. "Settings.Video-2" passes, while a space fails the key.
 */
#include "ui/localization/LocalizationKeyUtils.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/text/Utf32.h"

namespace Cindervale {

bool LocalizationKeyUtils::IsValidKey(std::string_view key) {
  const std::u32string characters = engine::text::ToUtf32(key);
  return std::all_of(characters.begin(), characters.end(), [](char32_t c) {
    const auto type = u_charType(static_cast<UChar32>(c));
    return u_isalpha(static_cast<UChar32>(c)) || type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER ||
           type == U_OTHER_NUMBER || c == U'.' || c == U'_' || c == U'-' || c == U'/';
  });
}

}  // namespace Cindervale
