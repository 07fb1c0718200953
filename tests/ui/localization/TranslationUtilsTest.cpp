/*
 * Checks how a key becomes text: the lookup with its fallback, typed keys, placeholders, the
 * reordering of right-to-left lines and the keys of speech in several parts. The tests share the
 * fixture's terms and its log, which is cleared between steps so that an exact error count belongs
 * to known calls. Text and error are checked separately, since an empty result can be a valid
 * translation.
 */
#include <gtest/gtest.h>

#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/LocalizationKeyUtils.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/TranslationUtils.h"

namespace localization_testing {
namespace {

using Cindervale::LocaKey;
using Cindervale::TranslationUtils;
using Tarnwick::Services::LocalizationService;

using TranslationTest = LocalizationTest;

// The whole key is tried first, then what follows its last dot: "Ride1.Door.Open" finds "Open" and
// logs nothing. "Empty" is a term whose text is empty, so it is no error.
TEST_F(TranslationTest, TranslateFallsBackSilentlyToTheLastSegmentOnly) {
  struct Case {
    const char* key;
    const char* text;
    const char* error;  // null: nothing logged
  } cases[] = {
      {"Ride1.Door.Open", "Open it", nullptr},
      {"Ride1.Door.Knock", "", "[LocalizationService] key not found: 'Ride1.Door.Knock'"},
      {"Missing", "", "[LocalizationService] key not found: 'Missing'"},
      {"Missing.", "", "[LocalizationService] key not found: 'Missing.'"},
      {"Empty", "", nullptr},
      {"Open", "Open it", nullptr},
  };
  for (const auto& c : cases) {
    log->Clear();
    EXPECT_EQ(TranslationUtils::Translate(c.key), c.text) << c.key;
    EXPECT_EQ(log->Count(engine::LogLevel::Error), c.error ? 1 : 0) << c.key;
    if (c.error) {
      EXPECT_TRUE(log->Contains(c.error)) << c.key;
    }
  }
  EXPECT_FALSE(TranslationUtils::Translate("Missing", false).size());
}

TEST_F(TranslationTest, TypedKeysTakeTheInteractablePrefixAndOnlyTranslateFallsBack) {
  LocalizationService service;
  EXPECT_EQ(service.GetLocaKeyString(LocaKey::Interactable("Door")), "Interactables/Door");
  EXPECT_EQ(service.GetLocaKeyString(LocaKey::Interaction("Door.Open")), "Interactables/Door.Open");
  EXPECT_EQ(service.GetLocaKeyString(LocaKey::DriverSpeech("Ride1.Line")), "Ride1.Line");
  EXPECT_EQ(service.GetLocaKeyString(LocaKey::Create("Open")), "Open");

  const auto open = LocaKey::Interaction("Door.Open");
  // The exact key is not a term and "Open" is not tried, so the caller's text is returned and the
  // error logged; Translate, below, does take the last segment.
  EXPECT_EQ(service.TranslateWithFallback(open, "Use"), "Use");
  ASSERT_EQ(log->Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log->Contains(
      "[LocalizationService] Localization: key not found: 'Interactables/Door.Open'\nStack: \n"));
  log->Clear();
  EXPECT_EQ(service.Translate(open), "Open it");
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(TranslationUtils::HasTranslate("Missing", false));
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(TranslationTest, OnePlaceholderIsFilledAndAMissingOneLogged) {
  // Filling also turns doubled braces into single ones, so "{{x}}" ends as "{x}".
  EXPECT_EQ(TranslationUtils::Translate1("Greeting", "Ann"), "Hello Ann, {x}");
  EXPECT_EQ(TranslationUtils::Translate1("Greeting", 7), "Hello 7, {x}");
  EXPECT_EQ(TranslationUtils::Translate1("Plain", "Ann"), "No marker");
  EXPECT_TRUE(
      log->Contains("[LocalizationService] Translate: replacement marker not found in value for key: Plain"));
  log->Clear();
  EXPECT_EQ(TranslationUtils::Translate1("Plain", "Ann", false), "No marker");
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);

  // Right to left the line also names the format.
  LocalizationPackage::SetCurrentLanguageCode("he");
  (void)TranslationUtils::Translate1("Plain", "Ann");
  // The Hebrew format appears in the log with its letters reversed.
  EXPECT_TRUE(log->Contains("replacement marker not found in value for key: Plain : ילב"));

  LocalizationPackage::SetCurrentLanguageCode("en");
  // The inserted "{1}" is not scanned again, so it stays as text and is not replaced by 2.
  EXPECT_EQ(Cindervale::UnusedTranslationUtils::Translate2("Two", "{1}", 2), "2 and {1}");
  log->Clear();
  // With marker {1} absent nothing is formatted: {0} and the doubled braces come back as stored.
  EXPECT_EQ(Cindervale::UnusedTranslationUtils::Translate2("Greeting", 1, 2), "Hello {0}, {{x}}");
  EXPECT_TRUE(log->Contains(
      "[LocalizationService] Translate: replacement markers not found in value for key: Greeting"));
}

TEST_F(TranslationTest, RightToLeftWithALineLengthIsFixedOnceAfterLineBreaksBecomeBlanks) {
  LocalizationPackage::AddTerm("Long", {"", "", "", "אב\nגד הו"});
  LocalizationPackage::SetCurrentLanguageCode("he");
  // The break becomes a blank, the text is wrapped anew to at most 5 characters, and each line is
  // reversed once; a second reversal would restore the stored order.
  EXPECT_EQ(TranslationUtils::Translate("Long", true, 5), "דג בא\nוה");
  // Length 0 means no wrapping, so the stored break stays and the two lines are reversed one by
  // one.
  EXPECT_EQ(TranslationUtils::Translate("Long", true, 0), "בא\nוה דג");
  EXPECT_EQ(TranslationUtils::Translate1("Greeting", "דן", true, 20), "ןד םולש");
}

// A key without a term is also tried with ".01" added or, if it ends in that, without it. When
// nothing matches, both functions return an empty string and log nothing.
TEST_F(TranslationTest, DriverSpeechKeysFindTheirFirstPart) {
  LocalizationPackage::AddTerm("Ride1.A.01", {"First part", "", "", ""});
  LocalizationPackage::AddTerm("Ride1.B", {"Whole line", "", "", ""});
  struct Case {
    const char* key;
    const char* valid;
    const char* text;
  } cases[] = {
      {"Ride1.A", "Ride1.A.01", "First part"},
      {"Ride1.B.01", "Ride1.B", "Whole line"},
      {"Ride1.B", "Ride1.B", "Whole line"},
      {"", "", ""},
      {"Ride1.C", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalizationService::ValidateKey(c.key), c.valid) << c.key;
    EXPECT_EQ(LocalizationService::GetTranslationFromKey(c.key), c.text) << c.key;
  }
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

// Letters and digits of other scripts count too; the marks are dot, slash, underscore and hyphen.
// The empty key passes, while a byte that is not valid UTF-8 fails.
TEST(LocalizationKeyUtils, AcceptsLettersNumbersAndFourMarks) {
  for (const char* key : {"", "Menu.Start", "Interactables/Door.Open_2", "a-b", "Übersicht.٣"})
    EXPECT_TRUE(Cindervale::LocalizationKeyUtils::IsValidKey(key)) << key;
  for (const char* key : {"Menu Start", "a:b", "{0}", "\xff"})
    EXPECT_FALSE(Cindervale::LocalizationKeyUtils::IsValidKey(key)) << key;
}

}  // namespace
}  // namespace localization_testing
