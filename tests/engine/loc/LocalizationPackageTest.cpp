/*
 * Checks how terms and languages are loaded, looked up and switched, first with hand-made terms,
 * then with test tables, and last with the game's own content. The package is reached through
 * static calls, so its languages outlive a test; the fixture and the content test empty them when
 * done. A language change raises an event, which is followed here both by a plain listener and by
 * a Localize component that rewrites its node's text.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/loc/LocalizationPackage.h"
#include "engine/loc/Localize.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/text/TextMesh.h"

namespace engine::loc {
namespace {

TEST(LocalizationPackageTerms, ExistOnlyUnderTheirExactKeyAndGoWithTheirLanguages) {
  LocalizationPackage::SetLanguages({{"English", "en"}, {"German", "de"}});
  // Translations go by position in the language list: "Start" is English, "Los" is German.
  LocalizationPackage::AddTerm("Menu.Start", {"Start", "Los"});
  EXPECT_TRUE(LocalizationPackage::HasTerm("Menu.Start"));
  EXPECT_FALSE(LocalizationPackage::HasTerm("menu.start"));
  EXPECT_FALSE(LocalizationPackage::HasTerm("Menu"));
  // Their translations follow the old languages, so new languages bring new terms.
  LocalizationPackage::SetLanguages({{"English", "en"}});
  EXPECT_FALSE(LocalizationPackage::HasTerm("Menu.Start"));
}

class PackageTables : public ::testing::Test {
 protected:
  PackageTables() {
    // The sink must be in place before the tables load, because the tests check errors logged
    // during loading.
    log.emplace();
    LocalizationPackage::LoadTables(content);
  }
  ~PackageTables() override { LocalizationPackage::SetLanguages({}); }

  // The placeholder survives when the lookup writes nothing, which tells a missing term from one
  // whose text is empty.
  static std::string Text(std::string_view term, bool fix = true) {
    std::string text = "<unset>";
    LocalizationPackage::TryGetTranslation(term, text, fix);
    return text;
  }

  testing::HeadlessWorld world;
  Content content{world.world(), ROADMOOR_TEST_DATA_DIR "/content"};
  std::optional<CaptureSink> log;
};

TEST_F(PackageTables, LoadLanguagesInOrderAndTheirTermsKeepingTheFirstOfADuplicate) {
  ASSERT_EQ(LocalizationPackage::GetAllLanguagesCode(), (std::vector<std::string>{"en", "de", "he"}));
  EXPECT_TRUE(LocalizationPackage::Languages()[2].rightToLeft);
  EXPECT_EQ(LocalizationPackage::CurrentLanguage(), "English");
  EXPECT_EQ(Text("Menu.Start"), "Start");
  EXPECT_EQ(Text("Menu.Quit"), "Quit, now");
  EXPECT_EQ(Text("Menu.Empty"), "");
  EXPECT_EQ(Text("Menu.Missing"), "<unset>");
  // Both errors come from loading; looking up the missing term above adds none.
  EXPECT_EQ(log->Count(LogLevel::Error), 2);
  EXPECT_TRUE(log->Contains(
      "Localization/Languages.csv: row 5: duplicate language code 'en', the first one is kept"));
  EXPECT_TRUE(log->Contains("Localization/en.csv: row 4: duplicate key 'Menu.Start', the first one is kept"));
}

TEST_F(PackageTables, ChangeLanguageByCodeOrNameRaisingTheLocaliseEventOnlyOnAChange) {
  int localised = 0;
  // The callback holds a reference to a local counter, so it has to be removed before the test
  // returns.
  const auto listener = Event<>::Listener::Keyed(this, [&] { ++localised; });
  LocalizationPackage::OnLocalizeEvent().AddListener(listener);

  LocalizationPackage::SetCurrentLanguageCode("de");
  EXPECT_EQ(LocalizationPackage::CurrentLanguage(), "Deutsch");
  EXPECT_EQ(Text("Menu.Start"), "Los");
  EXPECT_EQ(Text("Menu.Quit"), "") << "a term German lacks exists with the empty text";
  LocalizationPackage::SetCurrentLanguageCode("de");
  // Drops the errors from loading, so the count below covers the unknown code alone.
  log->Clear();
  LocalizationPackage::SetCurrentLanguageCode("xx");
  EXPECT_EQ(LocalizationPackage::CurrentLanguageCode(), "de");
  EXPECT_EQ(log->Count(LogLevel::Error), 1);
  // Of the three calls only the first changed the language: the second repeated "de" and the third
  // failed.
  EXPECT_EQ(localised, 1);

  // Names match regardless of case.
  LocalizationPackage::SetCurrentLanguage("ENGLISH");
  EXPECT_EQ(LocalizationPackage::CurrentLanguageCode(), "en");
  EXPECT_EQ(localised, 2);
  LocalizationPackage::OnLocalizeEvent().RemoveListener(listener);
}

TEST_F(PackageTables, GiveARightToLeftTextInDisplayOrderOnlyWithTheFix) {
  LocalizationPackage::SetCurrentLanguageCode("he");
  EXPECT_TRUE(LocalizationPackage::IsRight2Left());
  // Without the fix the letters keep their stored order; with it the same four letters come out
  // reversed.
  EXPECT_EQ(Text("Menu.Start", false), "התחל");
  EXPECT_EQ(Text("Menu.Start", true), "לחתה");
}

TEST_F(PackageTables, LocaliseEnabledTextsAtEveryLanguageChange) {
  auto& node = world.CreateNode("Label");
  auto& text = node.AddComponent<text::TextMesh>();
  // Switched off first so that the term is set before Localize becomes active; switching on then
  // fills the text without a language change.
  node.SetActive(false);
  auto& localize = node.AddComponent<Localize>();
  localize.term = "Menu.Start";
  node.SetActive(true);
  EXPECT_EQ(text.text(), "Start");
  LocalizationPackage::SetCurrentLanguageCode("de");
  EXPECT_EQ(text.text(), "Los");
  localize.SetEnabled(false);
  LocalizationPackage::SetCurrentLanguageCode("en");
  EXPECT_EQ(text.text(), "Los");
}

TEST(LocalizationPackageLanguages, KnowWhichCodesAreWrittenRightToLeft) {
  // Case and region do not matter, but the language part must match whole: "arn" is not taken for
  // "ar".
  for (const char* code : {"ar", "he", "fa-IR", "ur", "AR"})
    EXPECT_TRUE(LocalizationPackage::IsRTL(code)) << code;
  for (const char* code : {"en", "de", "ja", "", "arn"})
    EXPECT_FALSE(LocalizationPackage::IsRTL(code)) << code;
}

}  // namespace
}  // namespace engine::loc

namespace engine::loc {
namespace {

TEST(GameTermTables, LoadWithoutALineAndEveryLanguageHasEveryTerm) {
  CaptureSink log;
  testing::HeadlessWorld world;
  Content content(world.world(), ROADMOOR_CONTENT_DIR);
  ASSERT_TRUE(LocalizationPackage::LoadTables(content));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
  const auto codes = LocalizationPackage::GetAllLanguagesCode();
  ASSERT_GE(codes.size(), 2u);
  for (const auto& code : codes) {
    LocalizationPackage::SetCurrentLanguageCode(code);
    std::string text;
    for (const char* key : {"General.Ok", "Settings.Video.DisplayName", "Dialog.PerformanceTooLow"}) {
      ASSERT_TRUE(LocalizationPackage::TryGetTranslation(key, text, false)) << key;
      // A found term is not enough, since a term that a language lacks is still found, with an
      // empty text.
      EXPECT_FALSE(text.empty()) << code << ": " << key;
    }
  }
  LocalizationPackage::SetLanguages({});
}

}  // namespace
}  // namespace engine::loc
