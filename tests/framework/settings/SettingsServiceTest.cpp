/*
 * Starts the settings service on an in-memory device and checks what it loads, corrects, applies
 * to the engine and stores. A test that needs a saved file, another screen or VR sets it up before
 * StartService, because the start already reads and applies them. From then on the tests work on
 * the record behind Settings() and compare it with the engine's global state, the captured log and
 * the text on the disk. The engine globals outlive a single test, so each one relies on the
 * fixture's constructor to put them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/settings/SettingsService.h"
#include "tests/framework/settings/SettingsFixture.h"

namespace settings_testing {
namespace {

using Tarnwick::Persistence::QualityConfig;
using Level = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
using engine::loc::LocalizationPackage;
using ::testing::ElementsAre;

// A stored record with the given quality level and font index for the 1920x1080 screen.
std::string StoredRecord(std::string_view level, int fontScaleIdx) {
  // The placeholders are filled in the order of the text, font index first and level second, the
  // reverse of the parameters. The level is plain text so that a test can pass a name the enum
  // does not know. autoDetectPending is false, the opposite of a new record's value, which lets a
  // test tell a record that was read from one made of defaults.
  return fmt::format(R"(<?xml version="1.0" encoding="utf-16"?>
<SettingsData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <deviceScreenSettingsList>
    <DeviceScreenSettings>
      <id>Android_1920x1080</id>
      <width>1920</width>
      <height>1080</height>
      <fontScaleIdx>{}</fontScaleIdx>
    </DeviceScreenSettings>
  </deviceScreenSettingsList>
  <qualitySettings>
    <qualityLevel>{}</qualityLevel>
    <autoDetectPending>false</autoDetectPending>
  </qualitySettings>
</SettingsData>
)",
                     fontScaleIdx, level);
}

// No file is stored here, so each value comes from the defaults and the device. The service must
// start without a warning and without creating the file.
TEST_F(SettingsTest, AFirstStartMakesTheScreenEntryWithTheDefaultsAndWritesNothingUntilWrite) {
  SettingsService& service = StartService();
  auto& settings = *service.Settings();
  ASSERT_EQ(settings.deviceScreenSettingsList.size(), 1u);
  const auto& entry = settings.deviceScreenSettingsList[0];
  EXPECT_EQ(entry.id, "Android_1920x1080");
  EXPECT_EQ(entry.width, 1920);
  EXPECT_EQ(entry.height, 1080);
  // The diagonal is about 2203 pixels, the root of 1920 squared plus 1080 squared, and 2203 / 400
  // dpi gives the 5.5 inches.
  EXPECT_EQ(entry.fontScaleIdx, 7);  // 5.5 inches rounds to 6: a tablet's class 5, + 2
  EXPECT_EQ(settings.qualitySettings.qualityLevel, Level::MEDIUM);
  EXPECT_TRUE(settings.qualitySettings.autoDetectPending);
  // The scale follows from index 7 of the screen entry. It is not stored itself: the fontSettings
  // element in the text below is empty.
  EXPECT_FLOAT_EQ(settings.fontSettings.FontScaleAdjustment(), 1.4f);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(engine::Shader::globalMaximumLOD(), 250);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);  // only VR turns it off
  EXPECT_FALSE(disk.Exists(SETTINGS_FILE));
  EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0);

  service.SetDirty();
  service.Write();
  EXPECT_FALSE(service.IsDirty());
  // The whole text is compared, so a renamed element, another order or a changed default shows up
  // here. Files already stored depend on these exact element names, initalized among them. The
  // byte order mark comes first, and no line break follows the closing tag.
  EXPECT_EQ(Stored(), std::string(BOM) + R"(<?xml version="1.0" encoding="utf-16"?>
<SettingsData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <version>0</version>
  <initalized>false</initalized>
  <deviceScreenSettingsList>
    <DeviceScreenSettings>
      <id>Android_1920x1080</id>
      <width>1920</width>
      <height>1080</height>
      <fontScaleIdx>7</fontScaleIdx>
    </DeviceScreenSettings>
  </deviceScreenSettingsList>
  <qualitySettings>
    <qualityLevel>MEDIUM</qualityLevel>
    <autoDetectPending>true</autoDetectPending>
    <autoDetectWarning>false</autoDetectWarning>
  </qualitySettings>
  <resolutionSettings>
    <renderResolutionIndex>PERCENT_100</renderResolutionIndex>
    <isFullscreen>true</isFullscreen>
  </resolutionSettings>
  <fontSettings />
  <audioSettings>
    <master>1</master>
    <music>1</music>
    <sound>1</sound>
    <voice>1</voice>
  </audioSettings>
  <gameplaySettings>
    <invertYAxis>false</invertYAxis>
    <inputSensitivity>1</inputSensitivity>
  </gameplaySettings>
  <languageSettings>
    <languageCode />
    <subtitlesOn>true</subtitlesOn>
  </languageSettings>
  <showFramerate>false</showFramerate>
</SettingsData>)");
}

// The listeners are added after the start, which has already applied the settings once, so the
// order holds only the events of the explicit call. The quality and language listeners read the
// engine's state at the moment they are called: "quality 1" and "language de" can only appear if
// the engine was changed before the event was raised.
TEST_F(SettingsTest, ApplyingRaisesTheCategoryEventsInTheFixedOrderEachAfterItsEngineChange) {
  SettingsService& service = StartService();
  auto& settings = *service.Settings();
  std::vector<std::string> order;
  settings.OnApplyQualitySettings.AddListener(engine::Delegate<void()>(
      [&] { order.push_back("quality " + std::to_string(engine::QualitySettings::GetQualityLevel())); }));
  settings.OnApplyResolutionSettings.AddListener(
      engine::Delegate<void()>([&] { order.push_back("resolution"); }));
  settings.OnApplyVolumeSettings.AddListener(engine::Delegate<void()>([&] { order.push_back("volume"); }));
  settings.OnApplyLanguageSettings.AddListener(engine::Delegate<void()>(
      [&] { order.push_back("language " + LocalizationPackage::CurrentLanguageCode()); }));
  settings.OnApplyFontSettings.AddListener(
      engine::Delegate<void(float)>([&](float scale) { order.push_back(fmt::format("font {}", scale)); }));
  settings.OnApplyGameplaySettings.AddListener(
      engine::Delegate<void()>([&] { order.push_back("gameplay"); }));
  settings.qualitySettings.qualityLevel = Level::LOW;
  settings.languageSettings.languageCode = "de";
  // Drops the lines of the start, so that the list below holds just those of this one call.
  world.log().Clear();

  settings.ApplySettings(*service.deviceCapabilities);
  EXPECT_THAT(order, ElementsAre("quality 1", "resolution", "volume", "language de", "font 1.4", "gameplay"));
  std::vector<std::string> lines;
  for (const auto& entry : world.log().entries) lines.push_back(entry.message);
  // Six events but four lines: on this device the resolution and volume steps log nothing.
  EXPECT_THAT(lines, ElementsAre("Setting graphical quality 1: Low", "Set language to German (de)",
                                 "Set font scale to 1.4 with index 7", "Set gameplay settings to False, 1"));
}

// A screen is recognised by its id, made of platform and pixel size. The stored index 3 differs
// from the 7 this screen would get by default, which proves that the entry was reused.
TEST_F(SettingsTest, TheSameScreenReusesItsEntryAndAnotherScreenAddsOne) {
  Store(StoredRecord("MEDIUM", 3));
  SettingsService& first = StartService();
  EXPECT_EQ(first.Settings()->deviceScreenSettingsList.size(), 1u);
  EXPECT_EQ(first.Settings()->GetDeviceScreenSettings().fontScaleIdx, 3);
  EXPECT_FALSE(first.Settings()->qualitySettings.autoDetectPending);

  // Changes the screen but keeps the same disk, so the second service reads the same stored file
  // and finds no entry for 2560x1440.
  UseDevice({.screenWidth = 2560, .screenHeight = 1440, .screenDpi = 96});
  SettingsService& second = StartService();
  const auto& list = second.Settings()->deviceScreenSettingsList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].fontScaleIdx, 3);
  EXPECT_EQ(list[1].id, "Android_2560x1440");
  // The diagonal is about 2937 pixels, and 2937 / 96 dpi gives 30.6 inches, rounded to 31.
  EXPECT_EQ(list[1].fontScaleIdx, 2);  // 31 inches: the class TV2 (0) + 2
  // Comparing addresses shows that the current entry is the element in the list itself, so a
  // change made through it is part of what gets stored.
  EXPECT_EQ(&second.Settings()->GetDeviceScreenSettings(), &list[1]);
}

// A file that is damaged, or edited out of range: the game starts on the defaults or the
// clamped values with one line saying so, and the next write stores what is in force.
TEST_F(SettingsTest, ADamagedOrEditedFileStartsOnDefaultsOrClampedValuesWithOneLine) {
  // The first three cases cannot be read at all, so the whole record is dropped: for the unknown
  // level even the valid index 3 is lost and the screen's 7 applies. The others are read and only
  // the bad value is moved to the nearest allowed one. Without VR this device allows LOW to
  // MEDIUM, so HIGH (3) and MAX (6) become MEDIUM and VERYLOW (0) becomes LOW. Font indices are
  // held within 0 to 10.
  const struct {
    const char* name;
    std::string text;
    Level level;
    int fontScaleIdx;
    bool autoDetectPending;
    const char* line;
  } cases[] = {
      {"not xml", "<SettingsData><qualitySettings>", Level::MEDIUM, 7, true, "couldn\u00B4t be deserialized"},
      {"unknown level", StoredRecord("SUPER", 3), Level::MEDIUM, 7, true, "couldn\u00B4t be deserialized"},
      {"foreign root", "<PlayerData />", Level::MEDIUM, 7, true, "couldn\u00B4t be deserialized"},
      {"above the device", StoredRecord("HIGH", 3), Level::MEDIUM, 3, false,
       "Quality level 3 is not allowed"},
      {"never a level", StoredRecord("MAX", 3), Level::MEDIUM, 3, false, "Quality level 6 is not allowed"},
      {"below the device", StoredRecord("VERYLOW", 3), Level::LOW, 3, false,
       "Quality level 0 is not allowed"},
      {"font too large", StoredRecord("LOW", 42), Level::LOW, 10, false, "Font scale index 42 of"},
      {"font negative", StoredRecord("LOW", -3), Level::LOW, 0, false, "Font scale index -3 of"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts on an empty disk, so the file written by the case before cannot show
    // through.
    disk = engine::testing::CrashingFileSystem();
    UseDevice({});
    ASSERT_TRUE(disk.CreateDirectories("/content/SaveGames"));
    // A neighbouring save file, there to prove further down that writing the settings leaves it
    // untouched.
    ASSERT_TRUE(disk.WriteAtomic("/content/SaveGames/SaveMetaData.xml", "meta"));
    Store(c.text);
    world.log().Clear();

    SettingsService& service = StartService();
    auto& settings = *service.Settings();
    EXPECT_EQ(settings.qualitySettings.qualityLevel, c.level);
    // The cast relies on the enum values matching the engine's level indices, LOW being 1 and
    // MEDIUM 2.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(c.level));
    EXPECT_EQ(settings.GetDeviceScreenSettings().fontScaleIdx, c.fontScaleIdx);
    EXPECT_EQ(settings.qualitySettings.autoDetectPending, c.autoDetectPending);
    EXPECT_TRUE(world.log().Contains(c.line));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning) + world.log().Count(engine::LogLevel::Error),
              c.autoDetectPending ? 2 : 1);  // a damaged file: the reader's reason, then the fixed line

    // Written without a call to SetDirty: the corrected values must reach the disk even if nothing
    // else has changed.
    service.Write();
    const auto back = Tarnwick::Persistence::SettingsData::Read(*service.stdPersister, "settings");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->qualitySettings.qualityLevel, c.level);
    EXPECT_EQ(back->deviceScreenSettingsList.back().fontScaleIdx, c.fontScaleIdx);
    std::string error;
    EXPECT_EQ(disk.ReadAll("/content/SaveGames/SaveMetaData.xml", error), "meta");
  }
}

// Entries of other screens, one without an id: each out-of-range font index is brought into
// the table and stored so; the entry without an id is no screen's and is stored without one.
TEST_F(SettingsTest, EveryEntryIsStoredBackWithItsFontIndexInRangeAndAnEntryWithoutIdStaysWithout) {
  // The entry of the current screen comes last, so it must be found by its id and not by position.
  // The first one has the right width and height but no id, and must not be taken for it.
  Store(R"(<?xml version="1.0" encoding="utf-16"?>
<SettingsData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <deviceScreenSettingsList>
    <DeviceScreenSettings>
      <width>1920</width>
      <height>1080</height>
      <fontScaleIdx>42</fontScaleIdx>
    </DeviceScreenSettings>
    <DeviceScreenSettings>
      <id>Android_2560x1440</id>
      <fontScaleIdx>-3</fontScaleIdx>
    </DeviceScreenSettings>
    <DeviceScreenSettings>
      <id>Android_1920x1080</id>
      <fontScaleIdx>4</fontScaleIdx>
    </DeviceScreenSettings>
  </deviceScreenSettingsList>
</SettingsData>
)");
  SettingsService& service = StartService();
  EXPECT_EQ(&service.Settings()->GetDeviceScreenSettings(), &service.Settings()->deviceScreenSettingsList[2]);
  EXPECT_EQ(service.Settings()->GetDeviceScreenSettings().fontScaleIdx, 4);
  // A missing id is logged as an empty pair of quotes. Each corrected entry gets exactly one line,
  // whether or not it belongs to the current screen.
  EXPECT_EQ(world.log().Matching("Font scale index 42 of <i>''</i> is out of range, using 10").size(), 1u);
  EXPECT_EQ(world.log().Matching("Font scale index -3 of <i>'Android_2560x1440'</i> is out of range, using 0").size(),
            1u);

  service.Write();
  const std::string stored = Stored();
  // The width directly after the opening tag shows that no id element was written, not even an
  // empty one.
  EXPECT_NE(stored.find("    <DeviceScreenSettings>\n      <width>1920</width>"), std::string::npos) << stored;
  const auto back = Tarnwick::Persistence::SettingsData::Read(*service.stdPersister, "settings");
  ASSERT_TRUE(back);
  const auto& list = back->deviceScreenSettingsList;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].id, std::nullopt);
  EXPECT_EQ(list[0].fontScaleIdx, 10);
  EXPECT_EQ(list[1].fontScaleIdx, 0);
  EXPECT_EQ(list[2].fontScaleIdx, 4);
}

TEST_F(SettingsTest, TheResolutionLineGivesItsRatiosToSevenDigits) {
  SettingsService& service = StartService();
  // Switched on by hand, because on the device as configured applying the settings logs no
  // resolution line.
  service.deviceCapabilities->supportsResolutionChanges = true;
  world.log().Clear();
  service.Settings()->ApplyResolutionSettings(*service.deviceCapabilities, 1920, 1080);
  // 1680 / 944 gives the aspect 1.779661. The scale is the ratio of the heights, 944 / 1080 =
  // 0.8740741; the widths would give 0.875.
  service.Settings()->ApplyResolutionSettings(*service.deviceCapabilities, 1680, 944);
  std::vector<std::string> lines;
  for (const auto& entry : world.log().entries) lines.push_back(entry.message);
  EXPECT_THAT(lines, ElementsAre("Setting resolution to 1920 x 1080  aspect: 1.777778  scale: 1  fullscreen: True",
                                 "Setting resolution to 1680 x 944  aspect: 1.779661  scale: 0.8740741  fullscreen: True"));
}

TEST_F(SettingsTest, InVrTheRangeStartsLowerAndTheFrameSettingsChange) {
  // Has to be set before the start, which picks the default level and font index and applies the
  // frame settings. The fixture's destructor clears it again.
  Roadmoor::VR::OXR::enabled = true;
  SettingsService& service = StartService();
  auto& settings = *service.Settings();
  // Compared with the same screen outside VR, the level drops from MEDIUM to VERYLOW, the font
  // index rises from 7 to 8 and the shader limit falls from 250 to 200.
  EXPECT_EQ(settings.qualitySettings.qualityLevel, Level::VERYLOW);
  EXPECT_EQ(settings.GetDeviceScreenSettings().fontScaleIdx, 8);
  EXPECT_EQ(engine::Shader::globalMaximumLOD(), 200);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
  EXPECT_EQ(engine::QualitySettings::asyncUploadTimeSlice(), 1);
}

// The stored LOW and 3 both differ from the defaults MEDIUM and 7, so a value that survived the
// reset would be noticed.
TEST_F(SettingsTest, ResetStoresAnEmptyTextAndStartsOverFromTheDefaults) {
  Store(StoredRecord("LOW", 3));
  SettingsService& service = StartService();
  const auto before = service.Settings();
  service.Reset();
  // The file is still there afterwards, holding only the byte order mark.
  EXPECT_EQ(Stored(), BOM);
  // Reset puts a new record in place of the old one, so references and listeners taken from the
  // earlier record do not belong to the current one.
  EXPECT_NE(service.Settings(), before);
  EXPECT_EQ(service.Settings()->qualitySettings.qualityLevel, Level::MEDIUM);
  EXPECT_TRUE(service.Settings()->qualitySettings.autoDetectPending);
  EXPECT_EQ(service.Settings()->GetDeviceScreenSettings().fontScaleIdx, 7);
}

TEST_F(SettingsTest, TheQualityConfigurationFollowsTheLevelAndAMissingOneIsNeverIndexed) {
  SettingsService& service = StartService();
  EXPECT_FLOAT_EQ(service.GetCurrentQualityConfig().farClipPlane, 350);  // the built-in defaults
  // Asked twice so that the count below proves the missing configuration is reported once and not
  // on each call.
  EXPECT_FLOAT_EQ(service.GetCurrentQualityConfig().farClipPlane, 350);
  EXPECT_EQ(world.log().Matching("No quality configuration for level MEDIUM").size(), 1u);

  // The position in the list is the level's number: 100 belongs to VERYLOW, 200 to LOW and 300 to
  // MEDIUM.
  for (float far : {100.0f, 200.0f, 300.0f}) {
    auto config = std::make_shared<QualityConfig>();
    config->farClipPlane = far;
    service.qualityConfigs.push_back(config);
  }
  EXPECT_FLOAT_EQ(service.GetCurrentQualityConfig().farClipPlane, 300);
  // Only the field is changed and nothing is applied, so the configuration is looked up anew from
  // the current level on each call.
  service.Settings()->qualitySettings.qualityLevel = Level::LOW;
  EXPECT_FLOAT_EQ(service.GetCurrentQualityConfig().farClipPlane, 200);
  // Only index 0 is left. It is not used as the nearest match, which would give 100; the built-in
  // 350 is returned instead.
  service.qualityConfigs.resize(1);
  EXPECT_FLOAT_EQ(service.GetCurrentQualityConfig().farClipPlane, 350);  // LOW missing, default MEDIUM too
}

TEST_F(SettingsTest, TheLanguageChangesOnlyForAKnownCodeAndIsNotRememberedByThePackage) {
  SettingsService& service = StartService();  // an empty code leaves English
  EXPECT_EQ(LocalizationPackage::CurrentLanguage(), "English");
  // The fixture chose English with the remember flag set, and an empty code must leave that choice
  // alone as well.
  EXPECT_TRUE(LocalizationPackage::IsLanguageRemembered());

  auto& language = service.Settings()->languageSettings;
  language.languageCode = "xx";
  language.ApplyLanguage();
  EXPECT_EQ(LocalizationPackage::CurrentLanguage(), "English");
  EXPECT_TRUE(world.log().Contains("Unknown language code <i>'xx'</i>"));

  language.languageCode = "de";
  language.ApplyLanguage();
  EXPECT_EQ(LocalizationPackage::CurrentLanguage(), "German");
  EXPECT_EQ(LocalizationPackage::CurrentLanguageCode(), "de");
  // Applying the code from the settings clears the flag: the settings record keeps the language,
  // not the package.
  EXPECT_FALSE(LocalizationPackage::IsLanguageRemembered());
}

}  // namespace
}  // namespace settings_testing
