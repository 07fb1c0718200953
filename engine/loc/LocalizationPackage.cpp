/*
 * Keeps one process-wide State behind static methods: the language list, the terms and which
 * language is current. Methods that touch that state go through Started(), which loads the tables
 * on first use, except SetLanguages and LoadTables, which supply the sources themselves and use
 * state() directly. A term's translations are held by position in the language list, so replacing
 * the list drops the terms. A switch of language passes through ChangeTo, which updates the state
 * and then raises the localise event.
 */
#include "engine/loc/LocalizationPackage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/loc/CsvTable.h"
#include "engine/text/RightToLeftText.h"

namespace engine::loc {

namespace {

// With is_transparent here and std::equal_to<> in the map, terms can be searched by string_view
// without building a std::string for each lookup.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct State {
  bool initialized = false;
  std::vector<LanguageData> languages;
  // The current* fields are copies taken from languages[currentIndex] by MakeCurrent; change them
  // only there, or they drift apart.
  std::string currentLanguage;
  std::string currentLanguageCode;
  // -1 means no language is current, in which case the name and code are empty.
  int currentIndex = -1;
  bool currentRightToLeft = false;
  bool remembered = false;
  // Key to translations, where element i belongs to languages[i]. A vector may be shorter than the
  // language list when it came from AddTerm.
  std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> terms;
  std::string platformName;
};

State& state() {
  static State s;
  return s;
}

// Reads the current world's tables the first time the package is asked.
State& Started() {
  State& s = state();
  if (!s.initialized) {
    // Set before loading, so only one automatic attempt is made, even when there is no current
    // content; after that the sources come from LoadTables, SetLanguages or AddTerm.
    s.initialized = true;
    if (const Content* content = Content::TryCurrent()) LocalizationPackage::LoadTables(*content);
  }
  return s;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form of std::equal also compares lengths, so "en" does not match "eng". The
  // cast to unsigned char is needed because tolower is undefined for negative values, which bytes
  // of UTF-8 text can be. Folding goes byte by byte, not by whole UTF-8 characters.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Sets the state without raising the event; index must be -1 or a valid position in languages.
void MakeCurrent(State& s, int index) {
  const LanguageData* language = index >= 0 ? &s.languages[static_cast<std::size_t>(index)] : nullptr;
  s.currentIndex = index;
  s.currentLanguage = language ? language->name : std::string();
  s.currentLanguageCode = language ? language->code : std::string();
  s.currentRightToLeft = language && language->rightToLeft;
}

// Exact, case-sensitive match: "en-us" does not find "en-US".
int IndexOfCode(const State& s, std::string_view code) {
  for (std::size_t i = 0; i < s.languages.size(); ++i)
    if (s.languages[i].code == code) return static_cast<int>(i);
  return -1;
}

void ChangeTo(State& s, int index) {
  // Choosing the language that is already current raises no event, so listeners do no needless
  // work.
  if (index == s.currentIndex) return;
  MakeCurrent(s, index);
  // Raised last, so a listener that looks up a term already gets the new language.
  LocalizationPackage::OnLocalizeEvent().Invoke();
}

}  // namespace

void LocalizationPackage::SetLanguages(std::vector<LanguageData> languages) {
  State& s = state();
  s.initialized = true;
  // Only ever turns the flag on: a language the caller marked right to left stays so even if IsRTL
  // does not know its code.
  for (auto& language : languages) language.rightToLeft = language.rightToLeft || IsRTL(language.code);
  s.languages = std::move(languages);
  s.terms.clear();
  // Goes through MakeCurrent, not ChangeTo, so no localise event is raised; the caller has to pick
  // a language afterwards.
  MakeCurrent(s, -1);
  s.remembered = false;
}

void LocalizationPackage::AddTerm(std::string key, std::vector<std::string> translations) {
  // Started() runs first, so the tables are read before the term goes in; a later first load would
  // clear it.
  Started().terms.insert_or_assign(std::move(key), std::move(translations));
}

bool LocalizationPackage::LoadTables(const Content& content) {
  static constexpr std::string_view LIST = "Localization/Languages.csv";
  std::vector<LanguageData> languages;
  const auto list = content.ReadFile(LIST);
  if (!list) {
    Log::Warning(fmt::format("{0}: missing, the localisation package has no languages", LIST));
    SetLanguages({});
    return false;
  }
  for (auto& row : ReadCsvTable(*list, LIST, 2)) {
    // Row 1 is skipped only when it carries the title, so a list without a header keeps its first
    // language.
    if (row.row == 1 && row.fields[0] == "Language") continue;  // the header
    if (row.fields[0].empty() || row.fields[1].empty()) {
      Log::Error(
          fmt::format("{0}: row {1}: a language needs a name and a code, the row is skipped", LIST, row.row));
    } else if (std::any_of(languages.begin(), languages.end(),
                           [&](const LanguageData& l) { return l.code == row.fields[1]; })) {
      Log::Error(fmt::format("{0}: row {1}: duplicate language code '{2}', the first one is kept", LIST,
                             row.row, row.fields[1]));
    } else {
      languages.push_back({std::move(row.fields[0]), std::move(row.fields[1])});
    }
  }
  // Has to come before the term tables: it clears the old terms and fixes the order that index i
  // below refers to. The local list is moved from here on, hence the loop over s.languages.
  SetLanguages(std::move(languages));
  State& s = state();
  for (std::size_t i = 0; i < s.languages.size(); ++i) {
    const std::string file = "Localization/" + s.languages[i].code + ".csv";
    const auto table = content.ReadFile(file);
    if (!table) {
      Log::Warning(fmt::format("{0}: missing, {1} has no terms", file, s.languages[i].name));
      continue;
    }
    // One set per file, since the same key is expected again in the other languages' tables and is
    // a duplicate only within one.
    std::unordered_map<std::string, int> seen;
    for (auto& row : ReadCsvTable(*table, file, 2)) {
      if (row.row == 1 && row.fields[0] == "Key") continue;  // the header
      if (row.fields[0].empty()) {
        Log::Error(fmt::format("{0}: row {1}: a term needs a key, the row is skipped", file, row.row));
        continue;
      }
      if (!seen.emplace(row.fields[0], row.row).second) {
        Log::Error(fmt::format("{0}: row {1}: duplicate key '{2}', the first one is kept", file, row.row,
                               row.fields[0]));
        continue;
      }
      auto& translations = s.terms[std::move(row.fields[0])];
      // Fills the missing places with empty texts. With three languages and a key found only in
      // the second table, the term ends up as {"", text, ""}.
      translations.resize(s.languages.size());
      translations[i] = std::move(row.fields[1]);
    }
  }
  MakeCurrent(s, s.languages.empty() ? -1 : 0);
  return true;
}

const std::vector<LanguageData>& LocalizationPackage::Languages() { return Started().languages; }

std::vector<std::string> LocalizationPackage::GetAllLanguagesCode() {
  std::vector<std::string> codes;
  for (const auto& language : Started().languages) codes.push_back(language.code);
  return codes;
}

std::string LocalizationPackage::GetLanguageFromCode(std::string_view code) {
  const State& s = Started();
  const int i = IndexOfCode(s, code);
  return i < 0 ? std::string() : s.languages[static_cast<std::size_t>(i)].name;
}

std::string LocalizationPackage::GetLanguageCode(std::string_view language) {
  for (const auto& l : Started().languages)
    if (EqualsIgnoringCase(l.name, language)) return l.code;
  return {};
}

bool LocalizationPackage::IsRTL(std::string_view code) {
  // Languages written right to left, by their language subtag.
  static constexpr std::array<std::string_view, 12> RTL{"ar", "arc", "ckb", "dv", "fa", "ha",
                                                        "he", "khw", "ks",  "ps", "ur", "yi"};
  // Cuts at the first separator: "he-IL" gives "he" and matches. Without one, find_first_of
  // returns npos and substr keeps the whole code.
  const std::string_view language = code.substr(0, code.find_first_of("-_"));
  return std::any_of(RTL.begin(), RTL.end(),
                     [&](std::string_view l) { return EqualsIgnoringCase(l, language); });
}

const std::string& LocalizationPackage::CurrentLanguage() { return Started().currentLanguage; }
const std::string& LocalizationPackage::CurrentLanguageCode() { return Started().currentLanguageCode; }

void LocalizationPackage::SetCurrentLanguage(std::string_view language) {
  State& s = Started();
  for (std::size_t i = 0; i < s.languages.size(); ++i) {
    if (EqualsIgnoringCase(s.languages[i].name, language)) return ChangeTo(s, static_cast<int>(i));
  }
  Log::Error(fmt::format("[Loca] Unknown language <i>'{0}'</i>, the language stays {1}", language,
                         s.currentLanguage));
}

void LocalizationPackage::SetCurrentLanguageCode(std::string_view code) {
  State& s = Started();
  const int i = IndexOfCode(s, code);
  if (i < 0) {
    Log::Error(fmt::format("[Loca] Unknown language code <i>'{0}'</i>, the language stays {1}", code,
                           s.currentLanguage));
    return;
  }
  ChangeTo(s, i);
}

void LocalizationPackage::SetLanguageAndCode(std::string language, std::string code, bool rememberLanguage) {
  State& s = Started();
  const int i = IndexOfCode(s, code);
  if (i < 0) {
    Log::Error(fmt::format("[Loca] Unknown language <i>'{0}'</i> ({1}), the language stays {2}", language,
                           code, s.currentLanguage));
    return;
  }
  // Stored before ChangeTo, which returns early when the language is already current; the flag is
  // updated in that case too.
  s.remembered = rememberLanguage;
  ChangeTo(s, i);
}

bool LocalizationPackage::IsLanguageRemembered() { return Started().remembered; }
bool LocalizationPackage::IsRight2Left() { return Started().currentRightToLeft; }

bool LocalizationPackage::HasTerm(std::string_view key) {
  const auto& terms = Started().terms;
  return terms.find(key) != terms.end();
}

bool LocalizationPackage::TryGetTranslation(std::string_view term, std::string& translation, bool fixForRTL,
                                            int maxLineLengthForRTL, bool ignoreRTLnumbers) {
  const State& s = Started();
  const auto found = s.terms.find(term);
  if (found == s.terms.end()) return false;
  const auto index = static_cast<std::size_t>(s.currentIndex);
  // With no current language the cast above wraps -1 to a huge value, so the sign is tested first.
  // A vector too short for the current language gives the empty text, and the method still returns
  // true because the term exists.
  if (s.currentIndex >= 0 && index < found->second.size()) {
    translation = found->second[index];
  } else {
    translation.clear();
  }
  if (fixForRTL && s.currentRightToLeft)
    translation = ApplyRTLfix(translation, maxLineLengthForRTL, ignoreRTLnumbers);
  return true;
}

std::string LocalizationPackage::ApplyRTLfix(std::string_view text, int maxCharacters, bool ignoreNumbers) {
  return text::RightToLeftText::Fix(text, true, ignoreNumbers, false, maxCharacters);
}

Event<>& LocalizationPackage::OnLocalizeEvent() {
  // Built on the first call, so listeners can be added whatever the order of static
  // initialisation.
  static Event<> event("LocalizationPackage.OnLocalizeEvent");
  return event;
}

const std::string& LocalizationPackage::PlatformName() { return Started().platformName; }
void LocalizationPackage::SetPlatformName(std::string name) { Started().platformName = std::move(name); }

}  // namespace engine::loc
