/*
 * Runs the localisation service with its font and culture providers in a headless world and checks
 * what reaches the labels: text order, alignment, font, scale and date format. The fixture creates
 * the service, the providers and the settings, but nothing starts until a test calls Start, so
 * provider lists and flags can be filled first. Labels are remembered at their first text, which
 * lets a later language change restore them. The last test loads the game's own provider files
 * instead of the test content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/loc/Localize.h"
#include "engine/text/Utf32.h"
#include "flow/scenes/SceneManagementService.h"
#include "framework/quality/DeviceCapabilities.h"
#include "framework/services/ServiceLocator.h"
#include "framework/settings/SettingsService.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/LocalizationService.h"

namespace localization_testing {
namespace {

using engine::loc::CultureInfo;
using engine::text::FontAsset;
using Tarnwick::Services::LanguageFont;
using Tarnwick::Services::LocalizationService;
using Tarnwick::Services::ServiceLocator;
using Tarnwick::Services::TextMeshFontProvider;
using A = TextAlignmentOptions;

class ServiceTest : public LocalizationTest {
 protected:
  ServiceTest() {
    service.fontChangeProvider = fonts;
    service.cultureCodeProvider = cultures;
  }
  // Started as the start-up queue starts it, with the settings service registered.
  void Start() {
    // Settings and listener are in place before InitService, because start-up already announces a
    // font scale that fontScales must catch.
    locator.Register(settings);
    settings.settingsData = std::make_shared<Tarnwick::Persistence::SettingsData>();
    settings.settingsData->Init(Tarnwick::Persistence::DeviceCapabilities());
    // Index 7 is what the font test reads back as a factor of 1.4.
    settings.settingsData->GetDeviceScreenSettings().fontScaleIdx = 7;
    settings.settingsData->OnApplyFontSettings.AddListener(
        engine::Event<float>::Listener::Keyed(this, [this](float scale) { fontScales.push_back(scale); }));
    // Initialisation comes first, then the registration, and AfterAllInitialized last, once the
    // locator can find the service.
    service.InitService();
    locator.Register(service);
    service.AfterAllInitialized();
  }

  std::shared_ptr<TextMeshFontProvider> fonts = std::make_shared<TextMeshFontProvider>();
  std::shared_ptr<Roadmoor::CultureCodeProvider> cultures = std::make_shared<Roadmoor::CultureCodeProvider>();
  ServiceLocator& locator = world.CreateWith<ServiceLocator>("Locator");
  Tarnwick::Persistence::SettingsService& settings =
      world.CreateWith<Tarnwick::Persistence::SettingsService>("Settings");
  LocalizationService& service = world.CreateWith<LocalizationService>("Localization");
  std::vector<float> fontScales;
};

// Tuesday, 5 March 2024, 15:04:05 universal time.
const engine::loc::DateTime AFTERNOON = std::chrono::sys_days{std::chrono::year(2024) / 3 / 5} +
                                        std::chrono::hours(15) + std::chrono::minutes(4) +
                                        std::chrono::seconds(5);

// The characters as the renderer draws them, left to right: a right-to-left text from its
// last stored character to its first.
std::string Drawn(const TextMesh& label) {
  // Turned into whole code points first; reversing the UTF-8 bytes would break every character
  // longer than one byte.
  std::u32string characters = engine::text::ToUtf32(label.text());
  if (label.isRightToLeftText) std::reverse(characters.begin(), characters.end());
  return engine::text::ToUtf8(characters);
}

// Left and right alignments become plain Right, so TopLeft and BottomRight also lose their
// vertical part; the centred ones, Top, Center and Bottom, stay as they are.
TEST_F(ServiceTest, RightToLeftTextsAlignRightUnlessCentredAndReadTheRightWayRound) {
  Start();
  service.SetLanguageCode("ar");
  struct Case {
    A before;
    A after;
  } cases[] = {{A::TopLeft, A::Right}, {A::Left, A::Right},    {A::BottomRight, A::Right},
               {A::Top, A::Top},       {A::Center, A::Center}, {A::Bottom, A::Bottom}};
  for (const auto& c : cases) {
    // Each case takes a new label, since a label's original alignment is remembered from its first
    // text.
    TextMesh& label = Label(c.before);
    service.SetTextMeshText("[كلمة]", &label, nullptr);
    EXPECT_TRUE(label.isRightToLeftText);
    EXPECT_EQ(label.alignment, c.after) << static_cast<int>(c.before);
    // Read from the right, the opening bracket comes first and faces the word.
    EXPECT_EQ(Drawn(label).front(), '[');
    // In storage the brackets have traded places: the text begins with ']' and ends with '[', and
    // drawing it from last to first puts '[' at the left.
    EXPECT_EQ(Drawn(label).back(), ']');
  }
  // Latin text in a right-to-left layout is stored backwards, so that drawing it from its last
  // character gives "[word]" again.
  TextMesh& latin = Label();
  service.SetTextMeshText("[word]", &latin, nullptr);
  EXPECT_EQ(Drawn(latin), "[word]");
  EXPECT_EQ(latin.text(), "]drow[") << "stored for a layout that starts at the right";

  // Forced left to right: the remembered alignment and the text as it stands.
  service.SetTextMeshText("[word]", &latin, nullptr, true);
  EXPECT_FALSE(latin.isRightToLeftText);
  EXPECT_EQ(latin.alignment, A::TopLeft);
  EXPECT_EQ(latin.text(), "[word]");
}

// The emoji takes four bytes in UTF-8, and splitting or reversing them would leave broken text.
// The round trip through UTF-32 returns the same string only for valid input.
TEST_F(ServiceTest, ACharacterOutsideTheBasicPlaneComesOutWholeInValidText) {
  Start();
  service.SetLanguageCode("he");
  TextMesh& label = Label();
  service.SetTextMeshText("שלום 😀!", &label, nullptr);
  const std::string& shown = label.text();
  EXPECT_EQ(engine::text::ToUtf8(engine::text::ToUtf32(shown)), shown) << "not valid UTF-8";
  EXPECT_THAT(shown, ::testing::HasSubstr("😀"));
  EXPECT_EQ(shown, "שלום 😀!");
}

// Both labels get their first text under English, which is when font and alignment are remembered;
// one has its own font, the other none. Changing back to English must restore both without setting
// a text again.
TEST_F(ServiceTest, FontsFollowTheLanguageAndComeBackWithTheirAlignment) {
  fonts->_languageSpecificFonts = {{"ar", "Fonts/Hebrew", 0.8f}, {"ar", "Fonts/Arabic", 1.25f}};
  const auto ownFont = std::make_shared<FontAsset>();
  TextMesh& label = Label(A::TopLeft, ownFont);
  TextMesh& plain = Label(A::Left);
  Start();
  service.SetTextMeshText("Hello", &label, nullptr);
  service.SetTextMeshText("Hello", &plain, nullptr);
  EXPECT_EQ(label.font, ownFont) << "no entry and no default: each text keeps its font";
  EXPECT_EQ(plain.font, nullptr);
  EXPECT_FALSE(service.HasFontLoaded());

  service.SetLanguageCode("ar");
  ASSERT_TRUE(service.HasFontLoaded());
  EXPECT_FLOAT_EQ(service.CurrentTextMeshScale(), 1.25f) << "the later of two entries";
  service.SetTextMeshText("نص", &label, nullptr);
  service.SetTextMeshText("نص", &plain, nullptr);
  ASSERT_TRUE(label.font);
  EXPECT_EQ(label.font->familyName, "Noto Naskh Arabic");
  EXPECT_EQ(plain.alignment, A::Right);
  const auto arabic = label.font;
  service.SetLanguageCode("ar");
  service.SetTextMeshText("نص", &label, nullptr);
  EXPECT_EQ(label.font, arabic) << "the same code twice loads nothing";

  service.SetLanguageCode("en");
  EXPECT_EQ(label.font, ownFont);
  EXPECT_EQ(plain.font, nullptr);
  EXPECT_EQ(plain.alignment, A::Left);
  EXPECT_FLOAT_EQ(service.CurrentTextMeshScale(), 1.0f);
  EXPECT_FALSE(service.HasFontLoaded());
  // Start-up, then each change of language code: the stored size index's factor again.
  EXPECT_EQ(fontScales, (std::vector<float>{1.4f, 1.4f, 1.4f}));
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(ServiceTest, AFontThatDoesNotLoadIsLoggedAndKeepsScaleOne) {
  Start();
  for (const char* path : {"Fonts/Missing", "Fonts/NotAFont"}) {
    log->Clear();
    // Unloading first makes each round start without what the previous one left.
    fonts->UnloadCurrentFontAsset();
    fonts->LoadFontAssetAsCurrent({"ar", path, 1.5f});
    EXPECT_TRUE(log->Contains(std::string("[LocalizationService] Failed to load new Text font: <i>'") + path +
                              "'</i>"));
    // The entry's 1.5 is taken over only with a font that loaded, so a failed load cannot resize
    // text.
    EXPECT_FLOAT_EQ(fonts->CurrentTextMeshScale(), 1.0f);
    // True even after a failure, so this flag alone does not show that a font arrived.
    EXPECT_TRUE(fonts->HasFontLoaded());
  }
  // Two loads are started back to back. The steps let both finish, and the failure of the first
  // must not undo the scale of the second.
  fonts->LoadFontAssetAsync({"ar", "Fonts/Missing", 1.5f});
  fonts->LoadFontAssetAsync({"ar", "Fonts/Arabic", 1.5f});
  world.Step(3);
  EXPECT_TRUE(
      log->Contains("[LocalizationService] Failed to async load new Text font: <i>'Fonts/Missing'</i>"));
  EXPECT_FLOAT_EQ(fonts->CurrentTextMeshScale(), 1.5f);
}

// The scene service is registered only after start-up, and the hook is made at that later moment:
// no success message before it, one after.
TEST_F(ServiceTest, SceneSetLoadsForgetTheRememberedTexts) {
  auto& scenes = world.CreateWith<Tarnwick::Services::SceneManagementService>("Scenes");
  Start();
  EXPECT_FALSE(log->Contains("SUCCESSFULLY registered"));
  locator.Register(scenes);
  EXPECT_TRUE(
      log->Contains("[LocalizationService] SUCCESSFULLY registered ClearTextMeshFontRestoreCache with "
                    "SceneManagementService!"));

  TextMesh& label = Label(A::TopLeft);
  service.SetTextMeshText("Hello", &label, nullptr);
  // Changing the label by hand tells the two sources apart: the remembered TopLeft is returned
  // while it is kept, and once onStart has cleared it, the label's current Center.
  label.alignment = A::Center;
  EXPECT_EQ(fonts->GetOriginalAligment(label), A::TopLeft);
  scenes.onStart.Invoke();
  EXPECT_EQ(fonts->GetOriginalAligment(label), A::Center);
}

TEST_F(ServiceTest, StartUpSetsEnglishWhenForcedThePlatformAndReportsSuccess) {
  service.forceEnglish = true;
  // German is set beforehand, so the English found at the end can only come from start-up.
  LocalizationPackage::SetLanguageAndCode("Deutsch", "de");
  bool finished = false;
  // Added before Start, because the event fires during it.
  service.initFinished.AddListener(
      engine::Delegate<void(Tarnwick::ServiceLoader::INeedInitService*, bool)>::Keyed(
          this, [&](Tarnwick::ServiceLoader::INeedInitService*, bool success) { finished = success; }));
  Start();
  EXPECT_EQ(service.GetLanguageCode(), "en");
  EXPECT_EQ(LocalizationPackage::PlatformName(), "Touch");
  EXPECT_TRUE(finished);
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
}

TEST_F(ServiceTest, CulturesSkipUnknownEntriesAndAnUnknownCodeKeepsTheOldOne) {
  // The first German entry names an unknown culture and is passed over for de-AT. Hebrew has no
  // entry and goes to the default code, set below to an unknown one, so the culture stays while
  // the language still changes.
  cultures->_languageToCulture = {{"de", "xx-YY"}, {"de", "de-AT"}, {"ar", "ar-SA"}};
  Start();
  service.SetLanguageCode("de");
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-AT");
  EXPECT_EQ(service.GetLanguage(), "Deutsch");

  cultures->_defaultCultureCode = "xx-ZZ";
  service.SetLanguageCode("he");
  EXPECT_TRUE(log->Contains("Culture code <i>'xx-ZZ'</i> not found"));
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-AT");
  EXPECT_EQ(service.GetLanguageCode(), "he") << "the language changes all the same";

  cultures->_defaultToSystemCode = true;
  service.SetLanguage("English");
  EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-AT");

  log->Clear();
  service.SetLanguageCode("xx");
  EXPECT_EQ(service.GetLanguageCode(), "en");
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
}

TEST_F(ServiceTest, AFailedDateFormatFallsBackToTheInvariantFormShownLeftToRight) {
  Start();
  service.SetLanguageCode("de");
  bool calendarFound = false;
  EXPECT_EQ(service.LocalizeDateTime(AFTERNOON, calendarFound, "HH:mm"), "15:04");
  EXPECT_TRUE(calendarFound);
  // "Q" is not a format the service can apply, so the date comes back in the invariant form and
  // the flag, true from the call before, turns false.
  EXPECT_EQ(service.LocalizeDateTime(AFTERNOON, calendarFound, "Q"), "2024-03-05 15:04:05");
  EXPECT_FALSE(calendarFound);

  service.SetLanguageCode("ar");
  TextMesh& label = Label();
  // A right-to-left layout would turn the fallback's digits round, so the label is set left to
  // right although the language is Arabic.
  service.SetTextMeshTextByDate(AFTERNOON, &label, nullptr, "Q");
  EXPECT_FALSE(label.isRightToLeftText);
  EXPECT_EQ(label.text(), "2024-03-05 15:04:05");
}

TEST_F(ServiceTest, TextsSetByKeyOrByTheirTermComponent) {
  Start();
  auto& node = world.CreateNode("Button");
  auto& text = node.AddComponent<TextMesh>();
  // Inactive while the component is added, so that its term is set before it wakes.
  node.SetActive(false);
  auto& localize = node.AddComponent<engine::loc::Localize>();
  localize.term = "Open";
  node.SetActive(true);
  service.SetLanguageCode("de");
  // Without a label argument, the text component on the same node is used.
  service.SetTextMeshTextByLocalize(&localize, nullptr, nullptr);
  EXPECT_EQ(text.text(), "Öffnen");
  EXPECT_FALSE(localize.enabled()) << "the package no longer writes it";
  service.SetLanguageCode("en");
  // Still German: the disabled component no longer follows the language, so a caller has to set
  // the text again after a change.
  EXPECT_EQ(text.text(), "Öffnen");
  service.SetTextMeshTextByLocalize(nullptr, nullptr, nullptr);  // nothing to set

  // The full key is not a term, but its last segment, "Open", is.
  service.SetTextMeshTextByKey("Ride1.Door.Open", &text, nullptr);
  EXPECT_EQ(text.text(), "Open it");
  EXPECT_EQ(service.BuildDisplayName(2), "Display 2");
  EXPECT_EQ(service.BuildLanguageNameKey("de"), "Settings.Language.de");
  EXPECT_EQ(service.Concat("a", "b", " / ", 0), "a / b");
  EXPECT_TRUE(service.IsIncorrectlyReversedLanguage("zh-TW"));
  EXPECT_FALSE(service.IsIncorrectlyReversedLanguage("ar"));
}

// Three passes: '[' becomes U+FFFD, ']' becomes '[', then U+FFFD becomes ']'. Without the
// character in between, the second pass would also catch the brackets just made. A U+FFFD already
// in the text is caught by the last pass, which is why the second example ends in two brackets.
TEST(LocalizationServiceText, SwapUnicodeCharsGoesThroughTheReplacementCharacter) {
  EXPECT_EQ(LocalizationService::SwapUnicodeChars("a[b]c", U'[', U']'), "a]b[c");
  EXPECT_EQ(LocalizationService::SwapUnicodeChars("x\uFFFD[", U'[', U']'), "x]]");
}

}  // namespace
}  // namespace localization_testing

namespace localization_testing {
namespace {

TEST(LocalizationContent, TheGamesFontAndCultureProvidersLoad) {
  engine::text::RegisterTextTypes();
  Roadmoor::UI::RegisterUITypes();
  // Opened before the loading, so a complaint about either file is captured.
  engine::CaptureSink log;
  engine::testing::HeadlessWorld world;
  engine::Content content(world.world(), ROADMOOR_CONTENT_DIR);
  auto fonts = std::dynamic_pointer_cast<TextMeshFontProvider>(
      content.LoadAsset("Config/Localization/TextMeshFontProvider.json", engine::AssetKind::Config));
  auto cultures = std::dynamic_pointer_cast<Roadmoor::CultureCodeProvider>(
      content.LoadAsset("Config/Localization/CultureCodeProvider.json", engine::AssetKind::Config));
  // Stops here if a file is absent or holds another type, as both pointers are dereferenced below.
  ASSERT_TRUE(fonts && cultures);
  EXPECT_EQ(cultures->FindCultureByLanguageCode("de"), "de-DE");
  fonts->LoadFontAssetAsCurrent(fonts->FindFontByLanguageCode("ar"));
  EXPECT_FLOAT_EQ(fonts->CurrentTextMeshScale(), 1.2f);
  // The message is evaluated only when the check fails, and then the list has a first entry to
  // show.
  EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
}

}  // namespace
}  // namespace localization_testing
