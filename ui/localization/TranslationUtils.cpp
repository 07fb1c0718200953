/*
 * Looks keys up in the localisation package and adds the game's fallback, error logging and
 * right-to-left wrapping. Translate picks the look-up by the direction of the current language,
 * then tries the key's last segment, and logs only when both fail. The right-to-left path fetches
 * raw text when it has to wrap, so that the package's fix runs once. The two-item replacement at
 * the end works on a format that is already translated.
 */
#include "ui/localization/TranslationUtils.h"

#include <algorithm>

#include "engine/core/StackTrace.h"
#include "framework/logging/Dbg.h"

namespace Cindervale {

using engine::loc::LocalizationPackage;
using Tarnwick::Dbg;

bool TranslationUtils::HasTranslate(std::string_view key, bool throwError) {
  if (LocalizationPackage::HasTerm(key)) return true;
  if (throwError) {
    Dbg::LogError("[LocalizationService] Localization: key not found: '" + std::string(key) + "'\nStack: \n" +
                  engine::StackTraceText());
  }
  return false;
}

std::string TranslationUtils::Translate(std::string_view key, bool throwError, int maxCharacters,
                                        bool applyRTLFix) {
  std::string value;
  const bool found = LocalizationPackage::IsRight2Left()
                         ? TranslateRTL(key, value, maxCharacters, applyRTLFix)
                         : TranslateLTR(key, value);
  if (found) return value;
  // For "A.B.C" the segment is "C". It holds no dot itself, so the recursion ends after one level,
  // and a key ending in a dot has an empty segment and is not looked up again.
  if (const auto dot = key.rfind('.'); dot != std::string_view::npos) {
    const std::string_view segment = key.substr(dot + 1);
    if (!segment.empty()) {
      // Errors are off for the inner call, so a key that fails both ways is logged once, under its
      // full name.
      std::string translated = Translate(segment, false, 0, true);
      if (!translated.empty()) return translated;
    }
  }
  if (throwError) Dbg::LogError("[LocalizationService] key not found: '" + std::string(key) + "'");
  return {};
}

bool TranslationUtils::TranslateRTL(std::string_view key, std::string& value, int maxCharacters,
                                    bool applyRTLFix) {
  // Without a line length, or with the fix turned off, there is nothing to wrap: the package's
  // text is returned with its own line breaks, and maxCharacters has no effect.
  if (maxCharacters <= 0 || !applyRTLFix)
    return LocalizationPackage::TryGetTranslation(key, value, applyRTLFix);
  // The fix is applied once, after the line breaks are gone: a fixed text fixed again would
  // come back in reading order.
  if (!LocalizationPackage::TryGetTranslation(key, value, false)) return false;
  value = WrapRightToLeft(std::move(value), maxCharacters);
  return true;
}

bool TranslationUtils::TranslateLTR(std::string_view key, std::string& value) {
  return LocalizationPackage::TryGetTranslation(key, value, true);
}

void TranslationUtils::LogMissingMarker(std::string_view key) {
  Dbg::LogError("[LocalizationService] Translate: replacement marker not found in value for key: " +
                std::string(key));
}

void TranslationUtils::LogMissingMarker(std::string_view key, std::string_view rightToLeftFormat) {
  Dbg::LogError("[LocalizationService] Translate: replacement marker not found in value for key: " +
                std::string(key) + " : " + std::string(rightToLeftFormat));
}

std::string TranslationUtils::WrapRightToLeft(std::string text, int maxCharacters) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return LocalizationPackage::ApplyRTLfix(text, maxCharacters, true);
}

std::string UnusedTranslationUtils::Replace(std::string_view format, std::string_view first,
                                            std::string_view second) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Near the end of the format compare sees fewer than three characters and simply does not
    // match. On a match i moves by 2 and the loop adds 1, which skips the whole marker. "{0} of
    // {1}" with "3" and "{0}" gives "3 of {0}", since inserted text is not scanned again.
    if (format.compare(i, 3, "{0}") == 0) {
      out += first, i += 2;
    } else if (format.compare(i, 3, "{1}") == 0) {
      out += second, i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

void UnusedTranslationUtils::LogMissingMarkers(std::string_view key) {
  Dbg::LogError("[LocalizationService] Translate: replacement markers not found in value for key: " +
                std::string(key));
}

}  // namespace Cindervale
