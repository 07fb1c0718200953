#pragma once
// LocalizationPackage: the languages the localisation package holds (name and code, in the
// package's order), the current language, and the terms: a key with one translation per
// language, in the package's order. Header-only, so the settings record below the user
// interface can switch the language without linking it. Main thread only.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Roadmoor::Localization {

struct LanguageData {
  std::string name;  // "English"
  std::string code;  // "en", regional variants as "en-US"
};

class LocalizationPackage {
 public:
  [[nodiscard]] static const std::vector<LanguageData>& Languages() { return state().languages; }
  // The package's languages, as its data gives them; the current language and the terms
  // (whose translations follow the old languages) are cleared.
  static void SetLanguages(std::vector<LanguageData> languages) {
    State fresh;
    fresh.languages = std::move(languages);
    state() = std::move(fresh);
  }

  // The name of the language with exactly this code; empty when there is none.
  [[nodiscard]] static std::string GetLanguageFromCode(std::string_view code) {
    const auto& all = state().languages;
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const LanguageData& l) { return l.code == code; });
    return found == all.end() ? std::string() : found->name;
  }

  // Makes the language current; with rememberLanguage the package would keep it as the
  // player's choice across starts (the game keeps that in its settings instead).
  static void SetLanguageAndCode(std::string language, std::string code, bool rememberLanguage = true) {
    state().currentLanguage = std::move(language);
    state().currentLanguageCode = std::move(code);
    state().remembered = rememberLanguage;
  }
  [[nodiscard]] static const std::string& CurrentLanguage() { return state().currentLanguage; }
  [[nodiscard]] static const std::string& CurrentLanguageCode() { return state().currentLanguageCode; }
  [[nodiscard]] static bool IsLanguageRemembered() { return state().remembered; }

  // Adds the term, replacing one of the same key; translations in the order of Languages().
  static void AddTerm(std::string key, std::vector<std::string> translations) {
    state().terms.insert_or_assign(std::move(key), std::move(translations));
  }
  // Whether a term of exactly this key exists (keys are case-sensitive).
  [[nodiscard]] static bool HasTerm(std::string_view key) {
    const auto& terms = state().terms;
    return terms.find(key) != terms.end();
  }

 private:
  struct State {
    std::vector<LanguageData> languages;
    std::string currentLanguage;
    std::string currentLanguageCode;
    bool remembered = false;
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace Roadmoor::Localization
