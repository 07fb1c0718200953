#pragma once
// TranslationUtils: the game's translation rules over the localisation package.
//   HasTranslate   whether the term exists (no fallback); a missing one logged with the stack
//   Translate      the term's text in the current language, never null: an existing term
//                  wins even when empty; a missing dotted key falls back, silently, to its
//                  last segment as a key of its own ("Interactables/Door.Open" -> "Open");
//                  otherwise one error and the empty text
//   Translate1     one "{0}" item filled in (composite format, "{{" and "}}" are braces)
// Right-to-left languages get the package's right-to-left fix; with a line length, line
// breaks become blanks and the fix wraps the text. UnusedTranslationUtils fills two items.
// Main thread only.
#include <string>
#include <string_view>

#include "engine/loc/LocalizationPackage.h"
#include "framework/logging/CompositeFormat.h"

namespace Cindervale {

class TranslationUtils {
 public:
  static bool HasTranslate(std::string_view key, bool throwError = true);
  static std::string Translate(std::string_view key, bool throwError = true, int maxCharacters = 0,
                               bool applyRTLFix = true);
  // The look-up of a right-to-left language; the result says whether the term exists.
  static bool TranslateRTL(std::string_view key, std::string& value, int maxCharacters = 0,
                           bool applyRTLFix = true);
  static bool TranslateLTR(std::string_view key, std::string& value);

  template <class T>
  static std::string Translate1(std::string_view key, const T& replacement, bool throwError = true,
                                int maxCharacters = 0, bool applyRTLFix = true) {
    return engine::loc::LocalizationPackage::IsRight2Left()
               ? TranslateRTL1(key, replacement, throwError, maxCharacters, applyRTLFix)
               : TranslateLTR1(key, replacement, throwError, applyRTLFix);
  }
  template <class T>
  static std::string TranslateLTR1(std::string_view key, const T& replacement, bool throwError = true,
                                   bool applyRTLFix = true) {
    std::string format = Translate(key, throwError, 0, applyRTLFix);
    if (HasMarker(format)) return Tarnwick::FormatComposite(format, replacement);
    if (throwError) LogMissingMarker(key);
    return format;
  }
  // With a line length the fix is applied once, to the filled text: the format is taken
  // without it, as fixing a fixed text would turn it back.
  template <class T>
  static std::string TranslateRTL1(std::string_view key, const T& replacement, bool throwError = true,
                                   int maxCharacters = 0, bool applyRTLFix = true) {
    const bool wrap = maxCharacters > 0;
    std::string format = Translate(key, throwError, 0, applyRTLFix && !wrap);
    if (!HasMarker(format)) {
      if (throwError) LogMissingMarker(key, format);
      return format;
    }
    std::string text = Tarnwick::FormatComposite(format, replacement);
    return wrap ? WrapRightToLeft(text, maxCharacters) : text;
  }

 private:
  friend class UnusedTranslationUtils;
  static bool HasMarker(std::string_view format) { return format.find("{0}") != std::string_view::npos; }
  // The error of a format without "{0}"; the right-to-left form names the format too.
  static void LogMissingMarker(std::string_view key);
  static void LogMissingMarker(std::string_view key, std::string_view rightToLeftFormat);
  // Line breaks become blanks, then the package's fix wraps at maxCharacters, numbers kept.
  static std::string WrapRightToLeft(std::string text, int maxCharacters);
};

class UnusedTranslationUtils {
 public:
  template <class A, class B>
  static std::string Translate2(std::string_view key, const A& replacement1, const B& replacement2,
                                bool throwError = true) {
    std::string format = TranslationUtils::Translate(key, throwError, 0, true);
    if (format.find("{0}") != std::string::npos && format.find("{1}") != std::string::npos)
      return Replace(format, Tarnwick::TextOf(replacement1), Tarnwick::TextOf(replacement2));
    if (throwError) LogMissingMarkers(key);
    return format;
  }

 private:
  // Every "{0}" and "{1}" replaced, in one pass, so a replacement's own text stays as it is.
  static std::string Replace(std::string_view format, std::string_view first, std::string_view second);
  static void LogMissingMarkers(std::string_view key);
};

}  // namespace Cindervale
