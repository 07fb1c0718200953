/*
 * Builds the whole settings menu in code and checks that its widgets and the stored settings
 * follow each other. The constructor prepares languages, terms, the list entry template and a
 * started settings service; BuildMenu then makes the widgets and runs the Init of both
 * controllers, so a test can change languages, displays or capabilities in between. Values reach
 * the widgets through Init and UpdateFromSettings and go back to the record through the widgets'
 * change handlers. Opened lists and dialogs lie on MainMenuHistory, whose top the tests compare.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loc/LocTypes.h"
#include "engine/render/Display.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UITypes.h"
#include "framework/savegame/PlayerService.h"
#include "framework/settings/SettingsData.h"
#include "input/InputService.h"
#include "tests/framework/settings/SettingsFixture.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationService.h"
#include "ui/mainmenu/MainMenuReferences.h"
#include "ui/mainmenu/MainScreenController.h"
#include "ui/mainmenu/SettingsScreenController.h"
#include "ui/mainmenu/UILanguageSelection.h"
#include "ui/pause/ModalWindowController.h"
#include "vr/OXR.h"

namespace Roadmoor::testing {
namespace {

using Package = engine::loc::LocalizationPackage;
using Refs = MainMenuReferences;
using Q = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;

// The main menu's settings screen built in code over a started settings service on the
// fixture's 1920 x 1080 device, in English with German and Arabic, every list term known.
class SettingsScreenTest : public settings_testing::SettingsTest {
 protected:
  SettingsScreenTest() {
    // A static local is initialised once per process, so the types are registered once however
    // many fixtures are made.
    static const bool registered = [] {
      engine::RegisterUITypes();
      engine::text::RegisterTextTypes();
      engine::loc::RegisterLocTypes();
      UI::RegisterUITypes();
      return true;
    }();
    (void)registered;
    UseLanguages({{"English", "en"}, {"Deutsch", "de"}, {"Arabic", "ar"}});
    std::ifstream file(ROADMOOR_CONTENT_DIR "/Resources/UI/SettingsListEntry.json");
    // The entries come from the game's own template. A missing or broken file makes the parse
    // throw, so a wrong content directory stops a test here and not later at a strange list.
    entryTemplate = std::make_shared<engine::NodeTemplate>(nlohmann::json::parse(file));

    auto& locator = world.CreateWith<Tarnwick::Services::ServiceLocator>("Locator");
    service = &StartService();
    locator.Register(*service);
    loc = &world.CreateWith<Tarnwick::Services::LocalizationService>("Localization");
    locator.Register(*loc);
    player = &world.CreateWith<Tarnwick::Persistence::PlayerService>("Player");
    locator.Register(*player);
    locator.Register(world.CreateWith<InputService>("Input"));
  }

  // Replaces the languages, makes the first one current and adds the terms the menu needs, so the
  // vector must not be empty. A term has the same text in every language: with three languages
  // "Settings.Graphics.Mid" becomes Mid, Mid, Mid. A change of language thus alters a label only
  // through its formatting, not through its translation.
  void UseLanguages(std::vector<engine::loc::LanguageData> languages) {
    Package::SetLanguages(languages);
    Package::SetLanguageAndCode(languages[0].name, languages[0].code, true);
    const std::size_t n = languages.size();
    // Captures the number of languages, because a term needs one text for each.
    const auto term = [n](const std::string& key, const std::string& text) {
      Package::AddTerm(key, std::vector<std::string>(n, text));
    };
    // The names are keyed by language code, so "de" gives "Settings.Language.de".
    for (const auto& language : languages) term("Settings.Language." + language.code, language.name);
    for (const char* q : {"VeryLow", "Low", "Mid", "High", "VeryHigh", "Ultra"}) term(std::string("Settings.Graphics.") + q, q);
    term("Settings.RenderResolution.Full", "Full");
    term("Settings.RenderResolution.Half", "Half");
    term("Settings.Video.DisplayName", "Display");
    for (const char* key : {"General.Yes", "General.No", "General.Ok", "Dialog.PerformanceTestAsk",
                            "Dialog.RestartToApply", "Dialog.Savegame.DeleteNoCloud"})
      term(key, key);
  }

  // The menu: its screens, pages and widgets; Init as the menu's initialiser calls it.
  void BuildMenu() {
    engine::Node& root = world.CreateNode("Menu");
    // Off until each reference is set, so that activation meets the finished menu.
    root.SetActive(false);
    refs = &root.AddComponent<Refs>();
    main = &root.AddComponent<MainScreenController>();
    main->_mainMenuReferences = refs;
    controller = &root.AddComponent<SettingsScreenController>();
    controller->_mainMenuReferences = refs;
    refs->mainScreenController = main;
    refs->mainScreen.screen = &Screen(root, "Main");
    refs->creditsScreen.screen = &Screen(root, "Credits");
    refs->modalWindowController = &Screen(root, "Dialog").node().AddComponent<ModalWindowController>();

    auto& s = refs->settingsScreen;
    s.screen = &Screen(root, "Settings");
    s.screen->backButton = &Add<engine::Button>(*s.screen, "Back");
    s.creditsButton = &Add<engine::Button>(*s.screen, "Credits");
    s.achievementsButton = &Add<engine::Button>(*s.screen, "Achievements");
    s.websiteButton = &Add<engine::Button>(*s.screen, "Website");
    s.videoScreenTabButtonThing = &world.CreateNode("VideoTabThing", &s.screen->node());

    auto& g = refs->settingsGeneralScreen;
    g.screen = &Screen(root, "General");
    g.lanquageSelectionButton = &Add<engine::Button>(*g.screen, "Language");
    g.lanquageSelectionLocalize = &Label(g.lanquageSelectionButton->node());
    g.subtitlesToggle = &Add<engine::Toggle>(*g.screen, "Subtitles");
    g.fontScaleSlider = &Add<engine::Slider>(*g.screen, "FontScale");
    g.fontScaleSlider->SetMaxValue(10);
    // The slider's value is used as the font scale index, hence whole numbers. The maximum of 10
    // lets the indices 5 and 7 of the tests through.
    g.fontScaleSlider->SetWholeNumbers(true);
    g.fontSizeText = &Add<engine::text::TextMesh>(*g.screen, "FontSize");
    g.deleteSavegameButton = &Add<engine::Button>(*g.screen, "DeleteSave");

    auto& v = refs->settingsVideoScreen;
    v.screen = &Screen(root, "Video");
    v.qualityLevelButton = &Add<engine::Button>(*v.screen, "Quality");
    v.qualityLevelLocalize = &Label(v.qualityLevelButton->node());
    v.displayButton = &Add<engine::Button>(*v.screen, "Display");
    v.displayText = &Add<engine::text::TextMesh>(*v.screen, "DisplayText");
    v.resolutionButton = &Add<engine::Button>(*v.screen, "Resolution");
    v.resolutionText = &Add<engine::text::TextMesh>(*v.screen, "ResolutionText");
    v.renderResolutionButton = &Add<engine::Button>(*v.screen, "RenderResolution");
    v.renderResolutionLocalize = &Label(v.renderResolutionButton->node());
    v.fullscreenModeGroup = &world.CreateNode("FullscreenGroup", &v.screen->node());
    v.fullscreenModeToggle = &Add<engine::Toggle>(*v.screen, "Fullscreen");
    v.gammaSlider = &Add<engine::Slider>(*v.screen, "Gamma");
    v.showFramerateGroup = &world.CreateNode("FramerateGroup", &v.screen->node());
    v.showFramerateToggle = &Add<engine::Toggle>(*v.screen, "Framerate");
    v.autoDetectButton = &Add<engine::Button>(*v.screen, "AutoDetect");

    auto& a = refs->settingsAudioScreen;
    a.screen = &Screen(root, "Audio");
    // The four sliders share a node name and are told apart by their fields only.
    for (auto* slider : {&a.masterVolumeSlider, &a.musicVolumeSlider, &a.soundVolumeSlider, &a.voiceVolumeSlider})
      *slider = &Add<engine::Slider>(*a.screen, "Volume");

    auto& c = refs->settingsControlsScreen;
    c.screen = &Screen(root, "Controls");
    c.inputSensitivityGroup = &world.CreateNode("SensitivityGroup", &c.screen->node());
    c.inputSensitivitySlider = &Add<engine::Slider>(*c.screen, "Sensitivity");
    // Leaves room for the 2.0 that a test sets.
    c.inputSensitivitySlider->SetMaxValue(3);
    c.inputSensitivityText = &Add<engine::text::TextMesh>(*c.screen, "SensitivityText");
    c.invertVerticalGroup = &world.CreateNode("InvertGroup", &c.screen->node());
    c.invertVerticalToggle = &Add<engine::Toggle>(*c.screen, "Invert");

    // The five lists have the same shape and share one template. Their entries are not made here
    // but by the controller's Init, so Labels and Marked mean something only after BuildMenu.
    for (Refs::SettingsDropdownListScreen* list :
         std::initializer_list<Refs::SettingsDropdownListScreen*>{&refs->settingsLanguageScreen, &refs->settingsQualityScreen,
                                                                  &refs->settingsResolutionScreen,
                                                                  &refs->settingsRenderResolutionScreen,
                                                                  &refs->settingsDisplayScreen}) {
      list->screen = &Screen(root, "List");
      list->screen->backButton = &Add<engine::Button>(*list->screen, "Back");
      list->toggleGroup = &Add<engine::ToggleGroup>(*list->screen, "Entries");
      list->toggleTemplate = entryTemplate;
    }
    // These pages belong to the settings screen. With the settings open, Top is the settings
    // screen and not one of the four, whereas an opened list does become the top.
    refs->SettingsSubScreenGroup.Screens = {g.screen.Get(), v.screen.Get(), a.screen.Get(), c.screen.Get()};
    root.SetActive(true);
    // Pushed before the two Init calls, so both controllers find the main screen on the history.
    refs->MainMenuHistory.Push(refs->mainScreen.screen.Get());
    main->Init();
    controller->Init();
  }

  MainMenuScreen& Screen(engine::Node& parent, const char* name) {
    engine::Node& node = world.CreateNode(name, &parent);
    node.AddComponent<SelectableGroup>();
    return node.AddComponent<MainMenuScreen>();
  }
  template <class T>
  T& Add(MainMenuScreen& screen, const char* name) {
    return world.CreateNode(name, &screen.node()).AddComponent<T>();
  }
  engine::loc::Localize& Label(engine::Node& parent) {
    engine::Node& node = world.CreateNode("Label", &parent);
    node.AddComponent<engine::text::TextMesh>();
    return node.AddComponent<engine::loc::Localize>();
  }

  // Asks the service on each call instead of keeping a reference, so a test reads whichever record
  // the service holds at that moment.
  [[nodiscard]] Tarnwick::Persistence::SettingsData& Data() const { return *service->Settings(); }
  // The shown texts in entry order, including entries whose node is hidden.
  [[nodiscard]] static std::vector<std::string> Labels(const Refs::SettingsDropdownListScreen& list) {
    std::vector<std::string> labels;
    for (const auto& entry : list.entries) labels.push_back(entry->text->text());
    return labels;
  }
  // Index of the first entry that is on, or -1 if none is. It goes by the toggles and not by the
  // stored value, so the tests can compare the two.
  [[nodiscard]] static int Marked(const Refs::SettingsDropdownListScreen& list) {
    for (std::size_t k = 0; k < list.entries.size(); ++k)
      if (list.entries[k]->toggle->isOn()) return static_cast<int>(k);
    return -1;
  }
  [[nodiscard]] MainMenuScreen* Top() const { return refs->MainMenuHistory.TopScreen(); }
  // BuildMenu leaves the main screen without a settings button. It is added here, and main runs
  // Init a second time so that the click is connected; BuildMenu has to have run before.
  void OpenSettings() {
    refs->mainScreen.settingsButton = &Add<engine::Button>(*refs->mainScreen.screen, "SettingsButton");
    main->Init();
    refs->mainScreen.settingsButton->Click();
  }

  std::shared_ptr<engine::NodeTemplate> entryTemplate;
  settings_testing::SettingsService* service = nullptr;
  Tarnwick::Services::LocalizationService* loc = nullptr;
  Tarnwick::Persistence::PlayerService* player = nullptr;
  // Null until BuildMenu has run, like the two controllers below. A second BuildMenu points all
  // three at the new menu.
  Refs* refs = nullptr;
  MainScreenController* main = nullptr;
  SettingsScreenController* controller = nullptr;
};

TEST_F(SettingsScreenTest, TheListsAreBuiltFromTheirKeysAndShowTheStoredValues) {
  BuildMenu();
  EXPECT_EQ(Labels(refs->settingsLanguageScreen), (std::vector<std::string>{"English", "Deutsch", "Arabic"}));
  EXPECT_EQ(Labels(refs->settingsQualityScreen),
            (std::vector<std::string>{"VeryLow", "Low", "Mid", "High", "VeryHigh", "Ultra"}));
  // Entries 0 to 3 read the same and only the last differs, so this list can be told apart by
  // index but not by label.
  EXPECT_EQ(Labels(refs->settingsRenderResolutionScreen),
            (std::vector<std::string>{"Full", "Full", "Full", "Full", "Half"}));
  EXPECT_EQ(Labels(refs->settingsResolutionScreen), (std::vector<std::string>{"1920 x 1080"}));
  EXPECT_EQ(Marked(refs->settingsLanguageScreen), 0);
  // Entry 2 is Mid, the level whose term the quality button shows below.
  EXPECT_EQ(Marked(refs->settingsQualityScreen), 2);
  EXPECT_EQ(Marked(refs->settingsRenderResolutionScreen), 0);
  EXPECT_EQ(Marked(refs->settingsResolutionScreen), 0);
  EXPECT_EQ(refs->settingsVideoScreen.qualityLevelLocalize->term, "Settings.Graphics.Mid");
  EXPECT_EQ(refs->settingsGeneralScreen.lanquageSelectionLocalize->term, "Settings.Language.en");
  EXPECT_EQ(refs->settingsGeneralScreen.fontSizeText->text(), "1.4");  // a tablet's size class
  EXPECT_EQ(refs->settingsControlsScreen.inputSensitivityText->text(), "1.0");  // "F1" here

  // A stored value past its table is shown at its end, never read past it.
  Data().resolutionSettings.renderResolutionIndex = Tarnwick::Persistence::SettingsDataResolution::RenderResolutionIndex::MAX;
  // Six quality entries and five render resolutions put the marks at 5 and 4, and font index 40
  // ends at the table's last factor, 2.
  Data().qualitySettings.qualityLevel = Q::MAX;
  Data().GetDeviceScreenSettings().fontScaleIdx = 40;
  controller->UpdateFromSettings();
  EXPECT_EQ(Marked(refs->settingsRenderResolutionScreen), 4);
  EXPECT_EQ(refs->settingsVideoScreen.renderResolutionLocalize->term, "Settings.RenderResolution.Half");
  EXPECT_EQ(Marked(refs->settingsQualityScreen), 5);
  EXPECT_EQ(refs->settingsGeneralScreen.fontSizeText->text(), "2");
}

TEST_F(SettingsScreenTest, AKeyWithoutTranslationShowsInBrackets) {
  Package::SetLanguages({{"English", "en"}, {"Deutsch", "de"}, {"Arabic", "ar"}});  // no term at all
  Package::SetLanguageAndCode("English", "en", true);
  // The one term with a text, one for each of the three languages. Entry 2 therefore reads
  // normally while entry 3 falls back to its key.
  Package::AddTerm("Settings.Graphics.Mid", {"Mid", "Mid", "Mid"});
  BuildMenu();
  EXPECT_EQ(Labels(refs->settingsQualityScreen)[3], "[ Settings.Graphics.High ]");
  EXPECT_EQ(Labels(refs->settingsQualityScreen)[2], "Mid");
  EXPECT_TRUE(world.log().Contains("key not found: 'Settings.Graphics.High'"));
}

// Setting a widget normally runs its handler, which would write to the record. The values below
// are chosen so that a handler that ran would leave a trace in the record, in the log or on disk.
TEST_F(SettingsScreenTest, UpdatingFromTheSettingsFiresNoHandlerAndLeavingUnchangedWritesOnce) {
  BuildMenu();
  int applied = 0;
  Data().OnApplyQualitySettings.AddListener(engine::Delegate<void()>::Keyed(this, [&] { ++applied; }));
  // Values a handler would change or act on, all shown by one update.
  Data().languageSettings.languageCode = "";
  // Not a whole tenth. The slider's handler would turn it into 1.2.
  Data().gameplaySettings.inputSensitivity = 1.25f;
  Data().languageSettings.subtitlesOn = false;
  Data().audioSettings.music = 0.25f;
  // Drops what building the menu has logged, so that the check below concerns the update alone.
  world.log().Clear();
  controller->UpdateFromSettings();
  EXPECT_FLOAT_EQ(Data().gameplaySettings.inputSensitivity, 1.25f) << "not rounded by the handler";
  EXPECT_FALSE(refs->settingsGeneralScreen.subtitlesToggle->isOn());
  EXPECT_FLOAT_EQ(refs->settingsAudioScreen.musicVolumeSlider->value(), 0.25f);
  EXPECT_EQ(Package::CurrentLanguageCode(), "en");
  EXPECT_EQ(Data().languageSettings.languageCode, "") << "no language handler ran";
  EXPECT_FALSE(world.log().Contains("NOT YET IMPLEMENTED"));
  // Showing values is not a change, so no file may have been written yet.
  EXPECT_FALSE(disk.Exists(settings_testing::SETTINGS_FILE));

  OpenSettings();
  ASSERT_EQ(Top(), refs->settingsScreen.screen.Get());
  refs->settingsScreen.screen->backButton->Click();
  EXPECT_EQ(Top(), refs->mainScreen.screen.Get());
  // Leaving through the back button applies and saves even though no widget was touched, and
  // applies just once.
  EXPECT_EQ(applied, 1);
  EXPECT_TRUE(disk.Exists(settings_testing::SETTINGS_FILE));
  // The values survive the leaving as well: saving hasn't put a default back into the widgets.
  EXPECT_FALSE(refs->settingsGeneralScreen.subtitlesToggle->isOn());
  EXPECT_FLOAT_EQ(refs->settingsAudioScreen.musicVolumeSlider->value(), 0.25f);
}

TEST_F(SettingsScreenTest, TheFontSliderResizesTextsAtOnceBeforeTheRecordIsWritten) {
  BuildMenu();
  // Starts at 5 so that the move to 7 is a real change and the slider reports it.
  Data().GetDeviceScreenSettings().fontScaleIdx = 5;
  controller->UpdateFromSettings();
  std::vector<std::pair<float, bool>> resized;  // factor, file written by then
  // Notes at the moment of each call whether the settings file is already there. The order of
  // resizing and saving can't be seen any more once SetValue has returned.
  Data().OnApplyFontSettings.AddListener(engine::Event<float>::Listener::Keyed(this, [&](float factor) {
    resized.emplace_back(factor, disk.Exists(settings_testing::SETTINGS_FILE));
  }));
  ASSERT_FLOAT_EQ(refs->settingsGeneralScreen.fontScaleSlider->value(), 5);
  refs->settingsGeneralScreen.fontScaleSlider->SetValue(7);
  EXPECT_EQ(refs->settingsGeneralScreen.fontSizeText->text(), "1.4");
  EXPECT_EQ(Data().GetDeviceScreenSettings().fontScaleIdx, 7);
  // front() needs an entry. Only the first call is examined, since what counts is that texts
  // change before the file exists.
  ASSERT_FALSE(resized.empty());
  EXPECT_FLOAT_EQ(resized.front().first, 1.4f);
  EXPECT_FALSE(resized.front().second);
}

// 1.25 is 12.5 tenths and goes to the even 12, stored as 1.2; 1.35 is 13.5 tenths and goes to 14,
// stored as 1.4. Rounding halves up would give 1.3 for the first. The text drops a zero decimal,
// so 2.0 reads "2".
TEST_F(SettingsScreenTest, SensitivityKeepsWholeTenthsWithHalvesToEven) {
  BuildMenu();
  const struct {
    float slider, stored;
    const char* shown;
  } cases[] = {{1.25f, 1.2f, "1.2"}, {1.35f, 1.4f, "1.4"}, {2.0f, 2.0f, "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slider);
    refs->settingsControlsScreen.inputSensitivitySlider->SetValue(c.slider);
    EXPECT_FLOAT_EQ(Data().gameplaySettings.inputSensitivity, c.stored);
    EXPECT_EQ(refs->settingsControlsScreen.inputSensitivityText->text(), c.shown);
  }
}

// The device's own screen decides, not the resolution in the line: the line is the same in all
// three cases. 2560 / 1080 = 2.37 counts as wide and 1920 / 1080 = 1.78 does not. A height of 0
// gives no ratio and counts as not wide, and the second argument switches the addition off
// altogether.
TEST_F(SettingsScreenTest, AWideDeviceScreenAddsTheAspectToEveryResolutionLine) {
  BuildMenu();
  const struct {
    int width, height;
    const char* line;
  } cases[] = {{2560, 1080, "2560 x 1080  (2.37)"}, {1920, 1080, "2560 x 1080"}, {1920, 0, "2560 x 1080"}};
  for (const auto& c : cases) {
    Data().GetDeviceScreenSettings().width = c.width;
    Data().GetDeviceScreenSettings().height = c.height;
    EXPECT_EQ(controller->BuildResolutionString({2560, 1080}, true), c.line);
    EXPECT_EQ(controller->BuildResolutionString({2560, 1080}, false), "2560 x 1080");
  }
}

TEST_F(SettingsScreenTest, OnlySupportedFeaturesAreShown) {
  const struct {
    const char* name;
    bool cheat, vr, forceEnglish, supportsAll;
    // The expected results. Cheat mode brings up what full device support brings up, VR takes away
    // sensitivity and the video tab, and forced English takes away the language button.
    bool videoButtons, language, sensitivity, videoTab;
  } cases[] = {
      {"this build", false, false, false, false, false, true, true, false},
      {"cheat mode", true, false, false, false, true, true, true, true},
      {"a device that supports it all", false, false, false, true, true, true, true, true},
      {"in VR", false, true, false, false, false, true, false, false},
      {"English forced", false, false, true, false, false, false, true, false},
  };
  // Support is looked at while the menu is built, so each case sets its flags first, builds a menu
  // of its own and destroys it at the end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player->IsCheatCodeEnabled = c.cheat;
    VR::OXR::enabled = c.vr;
    loc->forceEnglish = c.forceEnglish;
    auto& caps = *service->deviceCapabilities;
    // Back to the defaults, so that nothing of the case before is left in the eight flags or the
    // quality range.
    caps = Tarnwick::Persistence::DeviceCapabilities();  // LOW to MEDIUM
    for (bool* flag : {&caps.supportsVideoSettingsTab, &caps.supportsQualityChanges, &caps.supportsResolutionChanges,
                       &caps.supportsRenderResolutionChanges, &caps.supportsDisplayChanges,
                       &caps.supportsScreenModeChanges, &caps.supportsAutoDetect, &caps.supportsShowFramerate})
      *flag = c.supportsAll;
    BuildMenu();
    const auto& v = refs->settingsVideoScreen;
    for (const engine::Component* button :
         std::initializer_list<const engine::Component*>{v.qualityLevelButton.Get(), v.displayButton.Get(),
                                                         v.resolutionButton.Get(), v.renderResolutionButton.Get(),
                                                         v.autoDetectButton.Get()})
      EXPECT_EQ(button->node().activeSelf(), c.videoButtons) << button->node().name();
    EXPECT_EQ(v.fullscreenModeGroup->activeSelf(), c.videoButtons);
    EXPECT_EQ(v.showFramerateGroup->activeSelf(), c.videoButtons);
    // Expected in all five cases, so neither cheat mode nor full device support makes the gamma
    // slider usable.
    EXPECT_FALSE(v.gammaSlider->interactable());
    EXPECT_EQ(refs->settingsScreen.videoScreenTabButtonThing->activeSelf(), c.videoTab);
    EXPECT_EQ(refs->settingsGeneralScreen.lanquageSelectionButton->node().activeSelf(), c.language);
    EXPECT_EQ(refs->settingsControlsScreen.inputSensitivityGroup->activeSelf(), c.sensitivity);
    EXPECT_EQ(refs->settingsControlsScreen.invertVerticalGroup->activeSelf(), c.sensitivity);
    EXPECT_FALSE(refs->settingsScreen.achievementsButton->node().activeSelf());
    EXPECT_FALSE(refs->settingsScreen.websiteButton->node().activeSelf());
    std::string shown;
    // One digit per quality entry in order, 1 for a visible one. The entries exist in each case
    // and are merely hidden.
    for (const auto& entry : refs->settingsQualityScreen.entries) shown += entry->node().activeSelf() ? '1' : '0';
    // LOW to MEDIUM are entries 1 and 2, which gives "011000". VR adds the lowest level, entry 0.
    EXPECT_EQ(shown, c.vr ? "111000" : "011000") << "the capabilities' range, cheat mode or not";
    // The step lets the destruction take effect before the next case builds another menu. Until
    // then refs points to the old one and must not be used.
    engine::Object::Destroy(&refs->node());
    world.Step();
  }
  // A static flag that outlives the fixture, so it is put back for the tests that follow.
  VR::OXR::enabled = false;
}

TEST_F(SettingsScreenTest, ChoosingAListEntryStoresItAndGoesBack) {
  // Has to be raised before BuildMenu. The default range ends at MEDIUM, and the test chooses
  // VeryHigh.
  service->deviceCapabilities->maxQualityLevel = Q::ULTRA;
  BuildMenu();
  OpenSettings();
  refs->settingsVideoScreen.qualityLevelButton->Click();
  ASSERT_EQ(Top(), refs->settingsQualityScreen.screen.Get());
  // Switching the toggle on stands for the user's choice. It stores the level, changes the label
  // on the button and closes the list, so the settings screen is on top again.
  refs->settingsQualityScreen.entries[4]->toggle->SetIsOn(true);
  EXPECT_EQ(Data().qualitySettings.qualityLevel, Q::VERYHIGH);
  EXPECT_EQ(refs->settingsVideoScreen.qualityLevelLocalize->term, "Settings.Graphics.VeryHigh");
  EXPECT_EQ(Top(), refs->settingsScreen.screen.Get());

  refs->settingsVideoScreen.renderResolutionButton->Click();
  refs->settingsRenderResolutionScreen.entries[3]->toggle->SetIsOn(true);
  EXPECT_EQ(static_cast<int>(Data().resolutionSettings.renderResolutionIndex), 3);
  // Entry 3 has the same label as entries 0 to 2. The mark has to stay on 3 here and after the
  // update below, so it must come from the stored index and not from the text.
  EXPECT_EQ(Marked(refs->settingsRenderResolutionScreen), 3);
  controller->UpdateFromSettings();
  EXPECT_EQ(Marked(refs->settingsRenderResolutionScreen), 3);

  refs->settingsGeneralScreen.lanquageSelectionButton->Click();
  refs->settingsLanguageScreen.entries[1]->toggle->SetIsOn(true);
  EXPECT_EQ(Data().languageSettings.languageCode, "de");
  // The choice reaches both the record and the language in use, without leaving the settings
  // first.
  EXPECT_EQ(Package::CurrentLanguageCode(), "de");
  EXPECT_EQ(refs->settingsGeneralScreen.lanquageSelectionLocalize->term, "Settings.Language.de");
  EXPECT_EQ(Top(), refs->settingsScreen.screen.Get());
}

TEST_F(SettingsScreenTest, TheDisplayLabelAndTheMarkedEntryShowTheSameNumber) {
  // Set before BuildMenu, because Init builds the list from the displays known by then.
  engine::Display::SetDisplays({{1920, 1080}, {1280, 1024}});
  BuildMenu();
  EXPECT_EQ(Labels(refs->settingsDisplayScreen),
            (std::vector<std::string>{"Display 1 (1920 x 1080)", "Display 2 (1280 x 1024)"}));
  const int marked = Marked(refs->settingsDisplayScreen);
  EXPECT_EQ(marked, controller->FindCurrentDisplayIndex());
  // Indices count from 0 and labels from 1. The expected size is that of the first display, so the
  // marked entry is 0 and the label reads "Display 1".
  EXPECT_EQ(refs->settingsVideoScreen.displayText->text(),
            "Display " + std::to_string(marked + 1) + " (1920 x 1080)");
  OpenSettings();
  refs->settingsVideoScreen.displayButton->Click();
  refs->settingsDisplayScreen.entries[1]->toggle->SetIsOn(true);
  EXPECT_TRUE(engine::Display::displays()[1].active());
  // Compared with the controller's own answer and not with 1: mark and index have to agree,
  // whichever display the window is on.
  EXPECT_EQ(Marked(refs->settingsDisplayScreen), controller->FindCurrentDisplayIndex());
  // The display list is shared through static calls, so the two displays made up here are removed
  // again.
  engine::Display::ResetToDefaults();
}

TEST_F(SettingsScreenTest, TheAutoDetectYesWritesThePendingFlagAtOnceAndAsksForARestart) {
  BuildMenu();
  // Cleared first, so that the true found in the file must come from the dialog's Yes.
  Data().qualitySettings.autoDetectPending = false;
  OpenSettings();
  refs->settingsVideoScreen.autoDetectButton->Click();
  EXPECT_EQ(Top(), refs->modalWindowController->mainMenuScreen.Get());
  // Asking alone saves nothing. The file appears only with the answer.
  EXPECT_FALSE(disk.Exists(settings_testing::SETTINGS_FILE));
  refs->modalWindowController->Yes();
  // Read from the stored text and not from the record in memory: the flag has to be on disk before
  // the restart that the next dialog asks for.
  EXPECT_NE(Stored().find("<autoDetectPending>true</autoDetectPending>"), std::string::npos);
  EXPECT_EQ(Top(), refs->modalWindowController->mainMenuScreen.Get()) << "the restart notice";
  refs->modalWindowController->Yes();
  EXPECT_EQ(Top(), refs->settingsScreen.screen.Get());
}

TEST_F(SettingsScreenTest, AfterARightToLeftChoiceOnlyTheWronglyReversedNamesAreTurnedOnceEachChange) {
  // Replaces the fixture's three languages. Arabic is entry 1, Japanese, Korean and the two
  // Chinese ones are 2 to 5, and German is 6 as a further name that must stay as it is.
  UseLanguages({{"English", "en"}, {"Arabic", "ar"}, {"Japanese", "ja"}, {"Korean", "ko"},
                {"Chinese", "zh-CN"}, {"Taiwanese", "zh-TW"}, {"Deutsch", "de"}});
  BuildMenu();
  OpenSettings();
  refs->settingsGeneralScreen.lanquageSelectionButton->Click();
  const std::vector<std::string> english = Labels(refs->settingsLanguageScreen);
  EXPECT_EQ(english[2], "Japanese");
  refs->settingsLanguageScreen.entries[1]->toggle->SetIsOn(true);  // Arabic
  ASSERT_EQ(Package::CurrentLanguageCode(), "ar");
  // Taken between the choice and the reopening, when the names have been formatted for Arabic but
  // not yet put right. The reopening is what turns them.
  const std::vector<std::string> arabic = Labels(refs->settingsLanguageScreen);
  refs->settingsGeneralScreen.lanquageSelectionButton->Click();
  std::vector<std::string> reopened = Labels(refs->settingsLanguageScreen);
  // Each name is compared with the reverse of its text before the reopening and not with the
  // English one, so the test doesn't depend on what the right-to-left formatting did to it.
  for (std::size_t k : {2u, 3u, 4u, 5u}) {
    std::string turned = arabic[k];
    std::reverse(turned.begin(), turned.end());  // ASCII names
    EXPECT_EQ(reopened[k], turned) << k;
  }
  for (std::size_t k : {0u, 1u, 6u}) EXPECT_EQ(reopened[k], arabic[k]) << k;
  // Reversing twice would give the wrong text back, so a call with no change of language in
  // between has to leave the names alone.
  controller->RestoreLanguageDropdownListFormatting();
  EXPECT_EQ(Labels(refs->settingsLanguageScreen), reopened) << "no change since: not turned again";
}

TEST_F(SettingsScreenTest, ThePlainLanguageListHasOneWidgetPerLanguageAndOneOn) {
  engine::Node& root = world.CreateNode("Root");
  // Root and holder stay off until the list has both of its references, then root is switched on
  // before the list.
  root.SetActive(false);
  root.AddComponent<engine::RectTransform>();
  engine::Node& first = world.CreateNode("First", &root);
  // The height of 30 is the measure for the root: three languages make 90.
  first.AddComponent<engine::RectTransform>().SetSizeDelta({200, 30});
  auto& widget = first.AddComponent<UIToggleWidget>();
  engine::Node& holder = world.CreateNode("Languages");
  holder.SetActive(false);
  auto& list = holder.AddComponent<UILanguageSelection>();
  list.widgetRoot = &root;
  list.firstWidget = &widget;
  root.SetActive(true);
  list.node().SetActive(true);
  world.Step();
  ASSERT_EQ(list.selectableItems.size(), 3u);
  // The given widget is itself one of the three items and stands for the first language, so two
  // more are added to it.
  EXPECT_EQ(list.lastActiveToggle.Get(), &widget);  // English, the current language
  EXPECT_FLOAT_EQ(list.rootRect->rect().height, 90);
  // Switching the third on has to switch the first off, as nothing else in the test does.
  list.selectableItems[2]->SetToggle(true);
  EXPECT_FALSE(widget.IsToggleOn());
  EXPECT_EQ(list.lastActiveToggle.Get(), list.selectableItems[2].Get());
  EXPECT_EQ(Package::CurrentLanguageCode(), "en") << "choosing here changes no setting";

  // Made without a root or a first widget. It logs the message and leaves its item list empty.
  auto& empty = world.CreateWith<UILanguageSelection>("Empty");
  world.Step();
  EXPECT_TRUE(world.log().Contains("List can not be empty!"));
  EXPECT_TRUE(empty.selectableItems.empty());
}

}  // namespace
}  // namespace Roadmoor::testing
