#pragma once
// LocalizationPackage: the localisation package the game's texts come from. It holds the
// languages (name, code, right to left), in the package's order, and the terms: a key with
// one translation per language. A term exists once any language's table has its key; a
// language without that row gives it the empty text. Keys are case-sensitive.
//
// Sources: the first time it is asked anything, the package reads the tables of the current
// world's content (see docs/content-format.md): "Localization/Languages.csv" (language name,
// code) and one "Localization/<code>.csv" per language (key, text), and starts in the first
// language. SetLanguages and AddTerm give the sources in code instead; LoadTables reads a
// content folder again.
//
// Changing the current language (by name or code) to another one raises the localise event;
// a name or code the package does not hold is logged and changes nothing. Terms are looked
// up for the current language; with the right-to-left fix, a right-to-left language's text
// comes back in display order (engine::text::RightToLeftText). Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Content;
}

namespace engine::loc {

struct LanguageData {
  std::string name;  // "English"
  std::string code;  // "en", regional variants as "en-US"
  bool rightToLeft = false;
};

class LocalizationPackage {
 public:
  // --- sources ---
  // The package's languages; a language whose code is right to left is marked so. The
  // current language and the terms (whose translations follow the old languages) are cleared.
  static void SetLanguages(std::vector<LanguageData> languages);
  // Adds the term, replacing one of the same key; translations in the order of Languages().
  static void AddTerm(std::string key, std::vector<std::string> translations);
  // Replaces languages and terms by the tables of the content folder and makes the first
  // language current; false (after one line) when it has no language list.
  static bool LoadTables(const Content& content);

  // --- languages ---
  [[nodiscard]] static const std::vector<LanguageData>& Languages();
  [[nodiscard]] static std::vector<std::string> GetAllLanguagesCode();
  // The name of the language with exactly this code, and the other way round; empty when
  // there is none.
  [[nodiscard]] static std::string GetLanguageFromCode(std::string_view code);
  [[nodiscard]] static std::string GetLanguageCode(std::string_view language);
  // Whether the language of that code ("ar", "he-IL") is written right to left.
  [[nodiscard]] static bool IsRTL(std::string_view code);

  [[nodiscard]] static const std::string& CurrentLanguage();
  [[nodiscard]] static const std::string& CurrentLanguageCode();
  // By name (case does not matter) or by code; unknown ones are logged and change nothing.
  static void SetCurrentLanguage(std::string_view language);
  static void SetCurrentLanguageCode(std::string_view code);
  // Makes the language of that code current; with rememberLanguage the package would keep it
  // as the player's choice across starts (the game keeps that in its settings instead).
  static void SetLanguageAndCode(std::string language, std::string code, bool rememberLanguage = true);
  [[nodiscard]] static bool IsLanguageRemembered();
  // The current language is written right to left.
  [[nodiscard]] static bool IsRight2Left();

  // --- terms ---
  [[nodiscard]] static bool HasTerm(std::string_view key);
  // Whether the term exists; its text in the current language goes to translation (left
  // alone when it does not exist). With fixForRTL and a right-to-left current language the
  // text gets ApplyRTLfix(text, maxLineLengthForRTL, ignoreRTLnumbers).
  static bool TryGetTranslation(std::string_view term, std::string& translation, bool fixForRTL = true,
                                int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true);
  // A finished text in display order for a left-to-right layout; lines wrapped at
  // maxCharacters when above 0; ignoreNumbers leaves 0-9 as they are.
  [[nodiscard]] static std::string ApplyRTLfix(std::string_view text, int maxCharacters = 0,
                                               bool ignoreNumbers = true);

  // Raised after the current language changed; texts follow it (Localize).
  [[nodiscard]] static Event<>& OnLocalizeEvent();

  // Which input platform the package picks platform-specific terms for; the game sets it.
  [[nodiscard]] static const std::string& PlatformName();
  static void SetPlatformName(std::string name);
};

}  // namespace engine::loc
